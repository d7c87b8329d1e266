set term png nocrop enhanced size 1280, 720
set out './resultados/exemplo_registro_p0.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Pressão de estagnação (Bar)'
set timestamp
set grid
set title 'Motor KNSB 38 mm - ensaio estático' 
plot './resultados/exemplo_saida_B.txt' using 1:5 title 'Pressão de Estagnação' \
,    9.399999999999999E-01 title 'Pressão Ambiente'
