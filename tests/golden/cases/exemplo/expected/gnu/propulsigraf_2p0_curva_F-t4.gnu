set term png nocrop enhanced size 1280, 720
set out './resultados/exemplo_registro_c.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Velocidade de ejeção efetiva (m/s)'
set timestamp
set grid
set title 'Motor KNSB 38 mm - ensaio estático' 
plot './resultados/exemplo_saida_B.txt' using 1:4 title 'Velocidade de ejeção efetiva média'\
,'./resultados/exemplo_saida_B.txt' using 1:8 title 'Velocidade dos gases devido a QML' \
,'./resultados/exemplo_saida_B.txt' using 1:9 title 'Velocidade dos gases devido a pressão' 
