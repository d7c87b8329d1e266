set term png nocrop enhanced size 1280, 720
set out './resultados/ensaio_m0_Ds.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Ds (mm) necessário para expansão ótima'
set timestamp
set grid
set title 'Modo 0 - expansão até a garganta' 
plot './resultados/m0_saida_B.txt' using 1:12 title 'Ds (mm)' \
,   6.0000000E+00 title 'Dg (mm)'
