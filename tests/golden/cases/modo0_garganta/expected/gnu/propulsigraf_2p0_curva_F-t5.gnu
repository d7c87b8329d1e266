set term png nocrop enhanced size 1280, 720
set out './resultados/ensaio_m0_p0.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Pressão de estagnação (Bar)'
set timestamp
set grid
set title 'Modo 0 - expansão até a garganta' 
plot './resultados/m0_saida_B.txt' using 1:5 title 'Pressão de Estagnação' \
,    9.300000000000000E-01 title 'Pressão Ambiente'
