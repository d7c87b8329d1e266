#!/usr/bin/env bash
# Benchmark da importação do registro (chaves registro_* do arquivo de
# opções): uma hora a 1 kHz (3,6 milhões de linhas). O registro simples do
# bench/gen_record.cpp (tempo e empuxo em N) é reescrito como um registrador o
# escreveria: milissegundos desde a partida, gramas, vírgula entre os campos e
# um cabeçalho. Mede-se, com /usr/bin/time -v, uma execução inteira sobre o
# registro simples e outra com a importação das mesmas amostras (que também
# escreve o registro importado e o relatório da importação), e mostra-se a
# razão dos tempos e dos picos de memória. O leitor sozinho (o do registro
# simples contra o da importação, nas mesmas 3,6 milhões de linhas) é medido
# pelos micro-benchmarks BM_PlainRecordReader e BM_ImportRecordReader.
#
# Variáveis de ambiente: BENCH_REPS (rodadas, padrão 3), BENCH_NO_BUILD=1 (não
# recompila), BENCH_DIR (pasta de trabalho, padrão build/bench-import).
set -euo pipefail
# shellcheck source=bench/hora.sh
source "$(dirname "${BASH_SOURCE[0]}")/hora.sh"
dir=${BENCH_DIR:-"$raiz/build/bench-import"}
compila

echo "== Gerando os registros (3 600 000 linhas)"
prepara "$dir/simples" 0
gera_simples "$dir/simples/entrada/registro.txt"
prepara "$dir/importado" 0
awk 'BEGIN { printf "millis,grams\r\n" }
     { printf "%d,%.2f\r\n", 401002 + NR - 1, $2 / 9.80665 * 1000 }' \
  "$dir/simples/entrada/registro.txt" >"$dir/importado/entrada/registro.txt"
printf '%s\r\n' "registro_unidade_tempo = ms" "registro_unidade_empuxo = g" \
  >"$dir/importado/entrada/propulsigraf_3p0_opcoes.txt"

echo "== Execução inteira, registro simples ($reps rodadas)"
read -r t_s m_s < <(mede "$dir/simples")
echo "== Execução inteira, com a importação ($reps rodadas)"
read -r t_i m_i < <(mede "$dir/importado")
printf '%-28s %10s %12s\n' "" "tempo (s)" "pico (MiB)"
printf '%-28s %10.2f %12.1f\n' "registro simples" "$t_s" "$(echo "$m_s / 1024" | bc -l)"
printf '%-28s %10.2f %12.1f\n' "com a importação" "$t_i" "$(echo "$m_i / 1024" | bc -l)"
printf '%-28s %10.2f %12.2f\n' "razão" "$(echo "$t_i / $t_s" | bc -l)" "$(echo "$m_i / $m_s" | bc -l)"

echo "== O leitor sozinho (micro-benchmarks, 3 600 000 linhas)"
"$raiz/build/bench/propulsigraf_microbench" --benchmark_filter='RecordReader' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep median
