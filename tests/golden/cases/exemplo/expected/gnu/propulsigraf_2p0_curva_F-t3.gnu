set term png nocrop enhanced size 1280, 720
set out './resultados/exemplo_registro_fm.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'fluxo de massa (g/s)'
set timestamp
set grid
set title 'Motor KNSB 38 mm - ensaio estático' 
plot './resultados/exemplo_saida_B.txt' using 1:3 title 'Fluxo de Massa'
