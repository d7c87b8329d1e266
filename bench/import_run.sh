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
cd "$(dirname "${BASH_SOURCE[0]}")/.."
raiz=$(pwd)
reps=${BENCH_REPS:-3}
dir=${BENCH_DIR:-"$raiz/build/bench-import"}

if [ "${BENCH_NO_BUILD:-0}" != 1 ]; then
  echo "== Compilando (build/, Release)"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPROPULSIGRAF_BENCH=ON >/dev/null
  cmake --build build -j --target propulsigraf_3p0 propulsigraf_gen_record \
    propulsigraf_microbench >/dev/null
fi
prog="$raiz/build/propulsigraf_3p0"
if [ ! -x /usr/bin/time ]; then
  echo "ERRO: /usr/bin/time (pacote time) é preciso para medir o pico de memória" >&2
  exit 1
fi

# prepara PASTA: as entradas de um caso de uma hora a 1 kHz, queima de 6 s aos 1800 s.
prepara() {
  local d=$1
  rm -rf "$d"
  mkdir -p "$d/entrada" "$d/resultados" "$d/gnu" "$d/gnuplot"
  printf '#!/bin/sh\nexit 0\n' >"$d/gnuplot/GNUPLOT.exe"
  chmod +x "$d/gnuplot/GNUPLOT.exe"
  printf '%s\r\n' "'caso.txt'" 1 0.001 0.05 0.5 >"$d/entrada/propulsigraf_3p0_dados_geral.txt"
  printf '%s\r\n' "'registro.txt'" 0 3600 10.0 1.2 1000 10000000 0 0 0 0.0078 94000.0 2 0.020 0 \
    "'hora'" "'Uma hora a 1 kHz'" >"$d/entrada/caso.txt"
}

echo "== Gerando os registros (3 600 000 linhas)"
prepara "$dir/simples"
"$raiz/build/bench/propulsigraf_gen_record" "$dir/simples/entrada/registro.txt" 1000 3600 1800 6 \
  250 0.2 7
prepara "$dir/importado"
awk 'BEGIN { printf "millis,grams\r\n" }
     { printf "%d,%.2f\r\n", 401002 + NR - 1, $2 / 9.80665 * 1000 }' \
  "$dir/simples/entrada/registro.txt" >"$dir/importado/entrada/registro.txt"
printf '%s\r\n' "registro_unidade_tempo = ms" "registro_unidade_empuxo = g" \
  >"$dir/importado/entrada/propulsigraf_3p0_opcoes.txt"

# mede PASTA: "segundos_de_parede rss_kib" de cada rodada, e as medianas.
mede() {
  local d=$1 r
  for ((r = 1; r <= reps; r++)); do
    rm -rf "$d/resultados" "$d/gnu"
    mkdir -p "$d/resultados" "$d/gnu"
    (cd "$d" && PATH="$d/gnuplot:$PATH" /usr/bin/time -v -o "$d/tempo.txt" "$prog" \
      </dev/null >"$d/console.txt" 2>"$d/erros.txt")
    awk '/Elapsed \(wall clock\)/ { n = split($NF, p, ":"); s = 0;
           for (i = 1; i <= n; i++) s = s * 60 + p[i] }
         /Maximum resident set size/ { m = $NF }
         END { printf "%.3f %d\n", s, m }' "$d/tempo.txt"
  done | sort -g | awk '{ t[NR] = $1; m[NR] = $2 } END { print t[int((NR + 1) / 2)], m[int((NR + 1) / 2)] }'
}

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
