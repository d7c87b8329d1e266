set term png nocrop enhanced size 1280, 720
set out './resultados/ensaio_m0_Iinst.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Iinst (N.s)'
set timestamp
set grid
set title 'Modo 0 - expansão até a garganta' 
plot './resultados/m0_saida_C.txt' using 1:2 title ''
