#!/usr/bin/env bash
# Benchmark da campanha: K = 2, 4 e 8 casos de registros de 200 000 pontos
# (20 kHz, 10 s, queima de 6 s de cerca de 250 N; cada caso com a sua semente
# do gerador bench/gen_record.cpp). Mede cada caso sozinho (parede e CPU,
# usuário + sistema) e depois a campanha dos K casos (-j padrão: os
# processadores disponíveis), e confere o limite
#   parede da campanha <= 1,25 x max(caso mais longo sozinho, CPU total dos casos / processadores)
# e o pico de memória residente do processo pai da campanha (amostrado em
# /proc/<pid>/status, VmHWM), que não guarda registro nenhum.
#
# Variáveis: BENCH_K (padrão "2 4 8"), BENCH_NO_BUILD=1 (não recompila),
# BENCH_PROG (padrão build/propulsigraf_3p0).
# Termina com 1 quando um K passa do limite.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
raiz=$(pwd)
if [ "${BENCH_NO_BUILD:-0}" != 1 ]; then
  echo "== Compilando (build/, Release)"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPROPULSIGRAF_BENCH=ON >/dev/null
  cmake --build build -j4 --target propulsigraf_3p0 propulsigraf_gen_record >/dev/null
fi
prog=${BENCH_PROG:-"$raiz/build/propulsigraf_3p0"}
gen="$raiz/build/bench/propulsigraf_gen_record"
for f in "$prog" "$gen"; do
  [ -x "$f" ] || { echo "ERRO: $f não existe (PROPULSIGRAF_BENCH=OFF?)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "ERRO: falta /usr/bin/time (pacote time)" >&2; exit 1; }

base="$raiz/build/bench-work/campanha"
processadores=$(nproc)
agora() { echo "${EPOCHREALTIME/,/.}"; }
stub() {
  mkdir -p "$1/gnuplot"
  printf '#!/bin/sh\nexit 0\n' >"$1/gnuplot/GNUPLOT.exe"
  chmod +x "$1/gnuplot/GNUPLOT.exe"
}

# prepara DIR SEMENTE
prepara() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/entrada" "$dir/resultados" "$dir/gnu"
  "$gen" "$dir/entrada/bench_registro.txt" 20000 10 2 6 250 0.2 "$2"
  printf '%s\r\n' "'bench_caso.txt'   ! arquivo do caso" "1   ! definicao automatica" \
    "0.001   ! tolIt" "0.05   ! tqmin" "0.5   ! Fcormin" >"$dir/entrada/propulsigraf_3p0_dados_geral.txt"
  printf '%s\r\n' "'bench_registro.txt'   ! original" "0   ! ti" "10   ! tf" "10.0   ! Fcor" \
    "1.2   ! M" "20000   ! w" "10000000   ! nmax" "0   ! t_origin" "0   ! charts" "0   ! unused" \
    "0.0078   ! Dg" "94000.0   ! pa" "2   ! mode" "0.020   ! De" "0   ! prop" "'bench'   ! Caso" \
    "'Bancada'   ! Titulo" >"$dir/entrada/bench_caso.txt"
  stub "$dir"
}

rm -rf "$base"
mkdir -p "$base"
stub "$base"
kmax=0
for k in ${BENCH_K:-2 4 8}; do [ "$k" -gt "$kmax" ] && kmax=$k; done
echo "== $kmax pastas de trabalho em $base (200 000 pontos cada)"
declare -A parede cpu
for ((i = 1; i <= kmax; i++)); do
  prepara "$base/caso$i" "$i"
  # O caso sozinho.
  (cd "$base/caso$i" && /usr/bin/time -f '%e %U %S' -o ../sozinho$i.txt "$prog" </dev/null >/dev/null 2>&1)
  read -r e u s <"$base/sozinho$i.txt"
  parede[$i]=$e
  cpu[$i]=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.3f", u + s }')
  echo "   caso$i sozinho: parede $e s, CPU ${cpu[$i]} s"
done

falhou=0
linhas=()
for k in ${BENCH_K:-2 4 8}; do
  longo=0 total=0 pastas=()
  for ((i = 1; i <= k; i++)); do
    longo=$(awk -v a="$longo" -v b="${parede[$i]}" 'BEGIN { print (b > a ? b : a) }')
    total=$(awk -v a="$total" -v b="${cpu[$i]}" 'BEGIN { print a + b }')
    pastas+=("caso$i")
  done
  limite=$(awk -v l="$longo" -v t="$total" -v p="$processadores" \
    'BEGIN { m = t / p; if (l > m) m = l; printf "%.3f", 1.25 * m }')
  cd "$base"
  t0=$(agora)
  "$prog" --campanha "comparacao_$k" "${pastas[@]}" </dev/null >"campanha_$k.out" 2>"campanha_$k.err" &
  pid=$!
  pico=0
  while kill -0 "$pid" 2>/dev/null; do
    v=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$v" ] && [ "$v" -gt "$pico" ] && pico=$v
    sleep 0.05
  done
  rc=0
  wait "$pid" || rc=$?
  t1=$(agora)
  cd "$raiz"
  camp=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')
  ok=sim
  awk -v c="$camp" -v l="$limite" 'BEGIN { exit !(c <= l) }' || { ok=NÃO; falhou=1; }
  [ "$rc" -eq 0 ] || { ok="NÃO (código $rc)"; falhou=1; }
  linhas+=("$(printf '%3s %12s %12s %12s %12s %10s  %s' "$k" "$longo" "$total" "$camp" "$limite" \
    "$(awk -v p="$pico" 'BEGIN { printf "%.1f", p / 1024 }')" "$ok")")
done

echo
echo "processadores (nproc): $processadores"
printf '%3s %12s %12s %12s %12s %10s  %s\n' "K" "maior só(s)" "CPU total(s)" "campanha(s)" \
  "limite(s)" "pai(MiB)" "dentro"
for l in "${linhas[@]}"; do echo "$l"; done
exit "$falhou"
