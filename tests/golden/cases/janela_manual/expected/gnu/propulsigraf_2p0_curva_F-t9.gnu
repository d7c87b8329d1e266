set term png nocrop enhanced size 1280, 720
set out './resultados/ensaio_jm_Iinst.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Iinst (N.s)'
set timestamp
set grid
set title 'Janela manual de 0,10 s a 0,72 s' 
plot './resultados/jm_saida_C.txt' using 1:2 title ''
