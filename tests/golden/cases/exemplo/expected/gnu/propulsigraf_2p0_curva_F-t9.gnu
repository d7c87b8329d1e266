set term png nocrop enhanced size 1280, 720
set out './resultados/exemplo_registro_Iinst.png'
set style data lines
set key left box top
set xlabel 'tempo (s)'
set ylabel 'Iinst (N.s)'
set timestamp
set grid
set title 'Motor KNSB 38 mm - ensaio estático' 
plot './resultados/exemplo_saida_C.txt' using 1:2 title ''
