# O caso de uma hora a 1 kHz dos benchmarks bench/import_run.sh e
# bench/full_run.sh (lido por eles com "source", não é rodado sozinho).
#
# Dá: raiz, prog, gen, reps (BENCH_REPS, padrão 3) e as funções
#   compila                 compila em Release (BENCH_NO_BUILD=1: não compila)
#   prepara PASTA GRAFICOS  uma pasta de trabalho do caso "hora": 3600 s a
#                           1 kHz, M = 1,2 kg, registro entrada/registro.txt;
#                           GRAFICOS é a chave dos gráficos do caso (0 ou 1),
#                           feitos por um gnuplot que não faz nada
#   gera_simples ARQUIVO    o registro simples (tempo em s, empuxo em N),
#                           3 600 000 linhas, queima de 6 s aos 1800 s
#   mede PASTA              roda o programa BENCH_REPS vezes na pasta, com
#                           /usr/bin/time -v, e escreve "segundos_de_parede
#                           pico_kib" das medianas
# shellcheck shell=bash
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prog="$raiz/build/propulsigraf_3p0"
gen="$raiz/build/bench/propulsigraf_gen_record"
reps=${BENCH_REPS:-3}

compila() {
  if [ "${BENCH_NO_BUILD:-0}" != 1 ]; then
    echo "== Compilando (build/, Release)"
    cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DPROPULSIGRAF_BENCH=ON >/dev/null
    cmake --build "$raiz/build" -j4 --target propulsigraf_3p0 propulsigraf_gen_record \
      propulsigraf_microbench >/dev/null
  fi
  if [ ! -x /usr/bin/time ]; then
    echo "ERRO: /usr/bin/time (pacote time) é preciso para medir o pico de memória" >&2
    exit 1
  fi
}

prepara() {
  local d=$1 graficos=$2
  rm -rf "$d"
  mkdir -p "$d/entrada" "$d/resultados" "$d/gnu" "$d/gnuplot"
  printf '#!/bin/sh\nexit 0\n' >"$d/gnuplot/GNUPLOT.exe"
  chmod +x "$d/gnuplot/GNUPLOT.exe"
  printf '%s\r\n' "'caso.txt'" 1 0.001 0.05 0.5 >"$d/entrada/propulsigraf_3p0_dados_geral.txt"
  printf '%s\r\n' "'registro.txt'" 0 3600 10.0 1.2 1000 10000000 0 "$graficos" 0 0.0078 94000.0 \
    2 0.020 0 "'hora'" "'Uma hora a 1 kHz'" >"$d/entrada/caso.txt"
}

gera_simples() {
  "$gen" "$1" 1000 3600 1800 6 250 0.2 7
}

mede() {
  local d=$1 r
  for ((r = 1; r <= reps; r++)); do
    rm -rf "$d/resultados" "$d/gnu"
    mkdir -p "$d/resultados" "$d/gnu"
    (cd "$d" && PATH="$d/gnuplot:$PATH" /usr/bin/time -v -o "$d/tempo.txt" "$prog" \
      </dev/null >"$d/console.txt" 2>"$d/erros.txt") || {
      echo "ERRO: o programa terminou com erro em $d:" >&2
      cat "$d/erros.txt" >&2
      exit 1
    }
    awk '/Elapsed \(wall clock\)/ { n = split($NF, p, ":"); s = 0;
           for (i = 1; i <= n; i++) s = s * 60 + p[i] }
         /Maximum resident set size/ { m = $NF }
         END { printf "%.3f %d\n", s, m }' "$d/tempo.txt"
  done | sort -g | awk '{ t[NR] = $1; m[NR] = $2 } END { print t[int((NR + 1) / 2)], m[int((NR + 1) / 2)] }'
}
