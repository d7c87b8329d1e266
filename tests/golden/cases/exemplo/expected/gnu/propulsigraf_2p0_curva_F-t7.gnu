set term png nocrop enhanced size 1280, 720
set out './resultados/exemplo_registro_Ee.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Ee necessário para expansão ótima'
set timestamp
set grid
set title 'Motor KNSB 38 mm - ensaio estático' 
plot './resultados/exemplo_saida_B.txt' using 1:11 title 'Ee' \
,   6.5746220E+00 title 'Ee embarcada'
