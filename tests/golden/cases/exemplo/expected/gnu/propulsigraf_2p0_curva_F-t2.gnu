set term png nocrop enhanced size 1280, 720
set out './resultados/exemplo_registro_empuxo.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'empuxo (N)'
set timestamp
set grid
set title 'Motor KNSB 38 mm - ensaio estático' 
plot './resultados/exemplo_saida_B.txt' using 1:2 title 'Empuxo total' \
,'./resultados/exemplo_saida_B.txt' using 1:6 title 'Empuxo de pressão' \
,'./resultados/exemplo_saida_B.txt' using 1:7 title 'Empuxo de QML' 
