set term png nocrop enhanced size 1280, 720
set out './resultados/exemplo_registro_Ds.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Ds (mm) necessário para expansão ótima'
set timestamp
set grid
set title 'Motor KNSB 38 mm - ensaio estático' 
plot './resultados/exemplo_saida_B.txt' using 1:12 title 'Ds (mm)' \
,   7.8000000E+00 title 'Dg (mm)' \
,   2.0000000E+01 title 'De embarcado (mm)' \
