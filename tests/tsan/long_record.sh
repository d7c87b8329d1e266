#!/usr/bin/env bash
# One run of a long record (400 000 points: w = 40000 Hz, 10 s, a 6 s burn)
# with the charts on, so that the output thread formats report B and the run
# log while the pressure search is still filling the arrays they read.
#
#   tests/tsan/long_record.sh --bin PROGRAM --ref REFERENCE_PROGRAM --gen GEN_RECORD [--entrada DIR]
#                             [--registrador]
#
# With --entrada, the files of DIR (an options file and the records it names)
# go into entrada/ as well. With --registrador the record is written as a
# test stand's logger writes it, for the import (registro_* keys): a heading,
# the time in ms since power-on (starting at 123456 ms), the thrust in grams
# over an idle level of 2000 g that was never tared.
#
# PROGRAM (the ThreadSanitizer build) must end with status 0 and nothing on
# standard error, and write the same files, byte for byte, as REFERENCE_PROGRAM
# (the plain build) in the same case. GEN_RECORD is bench/gen_record.cpp's
# program. The charts are rendered by a stub plotter.
set -euo pipefail
bin='' ref='' gen='' entrada='' registrador=0
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$(realpath "$2"); shift 2 ;;
    --ref) ref=$(realpath "$2"); shift 2 ;;
    --gen) gen=$(realpath "$2"); shift 2 ;;
    --entrada) entrada=$(realpath "$2"); shift 2 ;;
    --registrador) registrador=1; shift ;;
    *) echo "uso: $0 --bin PROGRAMA --ref PROGRAMA_REFERENCIA --gen GERADOR [--entrada PASTA]" \
      "[--registrador]" >&2
      exit 2 ;;
  esac
done
[ -n "$bin" ] && [ -n "$ref" ] && [ -n "$gen" ] || { echo "faltam argumentos" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

prepara() {
  local dir=$1
  mkdir -p "$dir/entrada" "$dir/resultados" "$dir/gnu" "$dir/gnuplot"
  cp "$tmp/registro.txt" "$dir/entrada/longo_registro.txt"
  if [ -n "$entrada" ]; then cp "$entrada"/* "$dir/entrada/"; fi
  printf '%s\r\n' "'longo_caso.txt'   ! arquivo do caso" "1   ! definicao automatica" \
    "0.001   ! tolIt" "0.05   ! tqmin" "0.5   ! Fcormin" \
    >"$dir/entrada/propulsigraf_3p0_dados_geral.txt"
  printf '%s\r\n' "'longo_registro.txt'   ! original" "0   ! ti" "10   ! tf" "10.0   ! Fcor" \
    "1.2   ! M" "40000   ! w" "10000000   ! nmax" "0   ! t_origin" "1   ! charts" \
    "0   ! unused" "0.0078   ! Dg" "94000.0   ! pa" "2   ! mode" "0.020   ! De" "0   ! prop" \
    "'longo'   ! Caso" "'Registro longo'   ! Titulo" >"$dir/entrada/longo_caso.txt"
  printf '#!/bin/sh\nexit 0\n' >"$dir/gnuplot/GNUPLOT.exe"
  chmod +x "$dir/gnuplot/GNUPLOT.exe"
}

"$gen" "$tmp/registro.txt" 40000 10 2 6 250 0.2 1
pontos=$(wc -l <"$tmp/registro.txt")
if [ "$registrador" -eq 1 ]; then
  awk 'BEGIN { printf "millis,gramas\r\n" }
       { printf "%.3f,%.2f\r\n", 123456 + $1 * 1000, 2000 + $2 / 9.80665 * 1000 }' \
    "$tmp/registro.txt" >"$tmp/registrador.txt"
  mv "$tmp/registrador.txt" "$tmp/registro.txt"
fi
prepara "$tmp/ref"
prepara "$tmp/run"
(cd "$tmp/ref" && "$ref" </dev/null >console.txt 2>erros.txt) || {
  echo "FALHA: o programa de referência terminou com erro" >&2; cat "$tmp/ref/erros.txt" >&2; exit 1; }
inicio=$(date +%s.%N)
rc=0
(cd "$tmp/run" && "$bin" </dev/null >console.txt 2>erros.txt) || rc=$?
fim=$(date +%s.%N)
echo "registro de $pontos pontos: $(awk -v a="$inicio" -v b="$fim" \
  'BEGIN { printf "%.1f", b - a }') s, status $rc"
if [ "$rc" -ne 0 ] || [ -s "$tmp/run/erros.txt" ]; then
  echo "FALHA: status $rc; saída de erro:" >&2
  head -c 20000 "$tmp/run/erros.txt" >&2
  exit 1
fi
for d in resultados gnu; do
  if ! diff -r "$tmp/ref/$d" "$tmp/run/$d" >/dev/null; then
    echo "FALHA: os arquivos de $d/ diferem dos do programa de referência" >&2
    diff -rq "$tmp/ref/$d" "$tmp/run/$d" >&2 || true
    exit 1
  fi
done
if [ "$registrador" -eq 1 ] && [ ! -f "$tmp/run/resultados/longo_importacao.txt" ]; then
  echo "FALHA: o registro não foi importado (falta resultados/longo_importacao.txt)" >&2
  exit 1
fi
cmp -s "$tmp/ref/console.txt" "$tmp/run/console.txt" || {
  echo "FALHA: o console difere do programa de referência" >&2; exit 1; }
echo "sem relatos do ThreadSanitizer; arquivos iguais aos do build normal"
