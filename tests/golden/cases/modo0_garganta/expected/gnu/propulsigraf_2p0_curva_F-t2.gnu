set term png nocrop enhanced size 1280, 720
set out './resultados/ensaio_m0_empuxo.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'empuxo (N)'
set timestamp
set grid
set title 'Modo 0 - expansão até a garganta' 
plot './resultados/m0_saida_B.txt' using 1:2 title 'Empuxo total' \
,'./resultados/m0_saida_B.txt' using 1:6 title 'Empuxo de pressão' \
,'./resultados/m0_saida_B.txt' using 1:7 title 'Empuxo de QML' 
