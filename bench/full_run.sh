#!/usr/bin/env bash
# Benchmark de todas as saídas de uma vez num registro longo: uma hora a 1 kHz
# (3,6 milhões de linhas, o caso de bench/hora.sh, com os gráficos feitos por
# um gnuplot que não faz nada).
#
# O registro simples do bench/gen_record.cpp é reescrito como o registrador de
# uma bancada vertical o escreveria: um cabeçalho, milissegundos desde a
# partida, gramas, sobre o peso do motor nunca tarado (1550 g em repouso antes
# da ignição, 350 g depois: o propelente sai durante a queima) e uma leitura
# absurda (+16 000 g) a cada 100 003 linhas. Um segundo registrador, o do
# transdutor de pressão, grava uma hora a 500 Hz no seu próprio relógio
# (adiantado 2,5 s), em bar absolutos, com ruído.
#
# Quatro execuções, cada uma BENCH_REPS vezes (mediana), com /usr/bin/time -v:
#   simples    o registro simples, sem arquivo de opções;
#   saídas     o registro simples com as saídas: certificação, .eng, .rse,
#              CSV, gráfico-resumo, pressão medida, taxa de queima e página
#              web;
#   completa   o arquivo do registrador importado (tara no início e no fim,
#              picos, filtro de 50 Hz) com as mesmas saídas;
#   incerteza  a completa e também o relatório de incerteza (sem Monte Carlo),
#              só para constar: as suas avaliações perturbadas tomam, por
#              projeto, até 1 GiB de memória de trabalho.
# Mostra o tempo de parede e o pico de memória de cada uma, as razões contra
# os limites — a execução com a importação até 2 vezes o tempo e até 2,5 vezes
# o pico de memória de uma sem ela nas mesmas amostras: a completa contra a
# simples e contra a das mesmas saídas — e o tamanho da página (menos de
# 2 MB); termina com o código 1 se um limite for passado.
#
# Variáveis de ambiente: BENCH_REPS (rodadas, padrão 3), BENCH_NO_BUILD=1 (não
# recompila), BENCH_DIR (pasta de trabalho, padrão build/bench-full).
set -euo pipefail
# shellcheck source=bench/hora.sh
source "$(dirname "${BASH_SOURCE[0]}")/hora.sh"
dir=${BENCH_DIR:-"$raiz/build/bench-full"}
compila

echo "== Gerando os registros (3 600 000 linhas de empuxo, 1 800 000 de pressão)"
prepara "$dir/simples" 1
gera_simples "$dir/simples/entrada/registro.txt"
simples="$dir/simples/entrada/registro.txt"
prepara "$dir/saidas" 1
cp "$simples" "$dir/saidas/entrada/registro.txt"
prepara "$dir/completa" 1
awk 'BEGIN { printf "millis,gramas\r\n" }
     { t = $1; f = (t - 1800) / 6; if (f < 0) f = 0; if (f > 1) f = 1
       g = 1550 - 1200 * f + $2 / 9.80665 * 1000
       if (NR % 100003 == 0) g += 16000
       printf "%d,%.2f\r\n", 401002 + NR - 1, g }' "$simples" >"$dir/completa/entrada/registro.txt"
# A pressão: pa + F / (Cf At), Cf = 1,35, At da garganta de 7,8 mm, a cada
# segunda amostra do empuxo.
awk 'BEGIN { srand(3); printf "tempo_s,p_bar\r\n" }
     NR % 2 == 1 { f = $2 > 0 ? $2 : 0
       p = 0.94 + f / (1.35 * 3.14159265358979 / 4 * 0.0078 * 0.0078) / 1e5 + 0.05 * (rand() - 0.5)
       printf "%.3f,%.4f\r\n", $1 + 2.5, p }' "$simples" >"$dir/saidas/entrada/pressao.txt"
cp "$dir/saidas/entrada/pressao.txt" "$dir/completa/entrada/pressao.txt"

# As opções de todas as saídas, menos a importação.
printf '%s\r\n' "certificacao = 1" "eng = 1" "rse = 1" "csv = 1" "motor_diametro_mm = 54" \
  "motor_comprimento_mm = 400" "motor_massa_total_kg = 2.4" "grafico_resumo = 1" \
  "pressao_arquivo = 'pressao.txt'" "pressao_unidade = bar" \
  "grao_segmentos = 4" "grao_diametro_externo_mm = 50" "grao_diametro_interno_mm = 18" \
  "grao_comprimento_mm = 97.5" "grao_faces_inibidas = 0" "queima_faixa_pressao = 0.2" \
  "queima_corte_alma = 0" "relatorio_html = 1" >"$dir/saidas/entrada/propulsigraf_3p0_opcoes.txt"
{
  cat "$dir/saidas/entrada/propulsigraf_3p0_opcoes.txt"
  printf '%s\r\n' "registro_unidade_tempo = ms" "registro_unidade_empuxo = g" \
    "registro_picos = mediana" "registro_tara = inicio_e_fim" "registro_filtro_hz = 50"
} >"$dir/completa/entrada/propulsigraf_3p0_opcoes.txt"
prepara "$dir/incerteza" 1
cp "$dir/completa/entrada/registro.txt" "$dir/completa/entrada/pressao.txt" "$dir/incerteza/entrada/"
{
  cat "$dir/completa/entrada/propulsigraf_3p0_opcoes.txt"
  printf '%s\r\n' "incerteza_celula_pct = 0.5" "incerteza_zero_n = 0.5" \
    "incerteza_massa_kg = 0.005" "incerteza_dg_mm = 0.05" "incerteza_de_mm = 0.05" \
    "incerteza_relogio_ppm = 20"
} >"$dir/incerteza/entrada/propulsigraf_3p0_opcoes.txt"

echo "== Execução simples ($reps rodadas)"
read -r t_s m_s < <(mede "$dir/simples")
echo "== Todas as saídas, registro simples ($reps rodadas)"
read -r t_o m_o < <(mede "$dir/saidas")
echo "== Todas as saídas, registro do registrador importado ($reps rodadas)"
read -r t_c m_c < <(mede "$dir/completa")
echo "== E o relatório de incerteza ($reps rodadas)"
read -r t_u m_u < <(mede "$dir/incerteza")
for d in saidas completa incerteza; do
  if [ -s "$dir/$d/erros.txt" ]; then
    echo "-- saída de erro ($d):"
    cat "$dir/$d/erros.txt"
  fi
done

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
printf '%-34s %10s %12s\n' "" "tempo (s)" "pico (MiB)"
printf '%-34s %10.2f %12s\n' "simples" "$t_s" "$(mib "$m_s")"
printf '%-34s %10.2f %12s\n' "todas as saídas, sem importação" "$t_o" "$(mib "$m_o")"
printf '%-34s %10.2f %12s\n' "todas as saídas, importado" "$t_c" "$(mib "$m_c")"
printf '%-34s %10.2f %12s\n' "e o relatório de incerteza" "$t_u" "$(mib "$m_u")"
pagina=$(stat -c %s "$dir/completa/resultados/hora_relatorio.html")
fora=0
limite() { # NOME VALOR LIMITE UNIDADE
  local estado=dentro
  if awk -v v="$2" -v l="$3" 'BEGIN { exit !(v > l) }'; then
    estado=FORA
    fora=1
  fi
  printf '%-34s %12s   limite %s%s: %s\n' "$1" "$2" "$3" "$4" "$estado"
}
limite "tempo, importado / simples" "$(awk -v a="$t_c" -v b="$t_s" 'BEGIN { printf "%.2f", a / b }')" 2 "×"
limite "pico, importado / simples" "$(awk -v a="$m_c" -v b="$m_s" 'BEGIN { printf "%.2f", a / b }')" 2.5 "×"
limite "tempo, importado / mesmas saídas" "$(awk -v a="$t_c" -v b="$t_o" 'BEGIN { printf "%.2f", a / b }')" 2 "×"
limite "pico, importado / mesmas saídas" "$(awk -v a="$m_c" -v b="$m_o" 'BEGIN { printf "%.2f", a / b }')" 2.5 "×"
limite "página (bytes)" "$pagina" 2000000 ""
exit "$fora"
