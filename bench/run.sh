#!/usr/bin/env bash
# Benchmark de ponta a ponta do propulsigraf_3p0: compila em Release, gera
# registros sintéticos da célula de carga (bench/gen_record.cpp), prepara uma
# pasta de trabalho por tamanho em build/bench-work/<tamanho>/ e roda o
# programa várias vezes, mostrando uma tabela com as medianas.
#
# Tamanhos (BENCH_CASES, padrão "400k 4m"):
#   400k  w = 40000 Hz, registro de 10 s, queima de 6 s a partir de 2 s,
#         empuxo médio 250 N (1500 N.s, classe L), M = 1,2 kg
#   4m    w = 100000 Hz, registro de 40 s, a mesma curva esticada 4 vezes:
#         queima de 24 s a partir de 8 s, empuxo médio 250 N (6000 N.s,
#         classe M, um motor de queima longa), M = 4,8 kg
#   40k   w = 4000 Hz, como o 400k (para perfis com valgrind)
# Ruído da célula de carga: desvio-padrão 0,2 N (fora da queima há só ruído,
# parte dele negativo).
#
# Variáveis de ambiente:
#   BENCH_CASES      tamanhos a rodar, na ordem (padrão "400k 4m")
#   BENCH_REPS_40K   rodadas do 40k   (padrão 5)
#   BENCH_REPS_400K  rodadas do 400k  (padrão 5)
#   BENCH_REPS_4M    rodadas do 4m    (padrão 3)
#   BENCH_PLOTTER    "stub" (padrão): na pasta de trabalho há um
#                    gnuplot/GNUPLOT.exe que não faz nada, e o tempo medido é
#                    só o do programa; "gnuplot": usa o gnuplot do PATH para o
#                    gráfico F-t9 (o único feito com a chave de gráficos 0)
#   BENCH_TIMER      força o medidor: gnu-time, python3 ou bash (sem RSS)
#   BENCH_NO_BUILD   1: não recompila
#   BENCH_PROG       programa a medir (padrão build/propulsigraf_3p0)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
raiz=$(pwd)

casos=${BENCH_CASES:-"400k 4m"}
plotter=${BENCH_PLOTTER:-stub}
case "${BENCH_TIMER:-gnu-time}" in
  gnu-time | python3 | bash) ;;
  *)
    echo "ERRO: BENCH_TIMER deve ser gnu-time, python3 ou bash" >&2
    exit 2
    ;;
esac
case "$plotter" in
  stub | gnuplot) ;;
  *)
    echo "ERRO: BENCH_PLOTTER deve ser stub ou gnuplot" >&2
    exit 2
    ;;
esac

if [ "${BENCH_NO_BUILD:-0}" != 1 ]; then
  echo "== Compilando (build/, Release)"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPROPULSIGRAF_BENCH=ON >/dev/null
  # Só os alvos do benchmark: um teste unitário quebrado não impede a medida.
  cmake --build build -j --target propulsigraf_3p0 propulsigraf_gen_record \
    propulsigraf_microbench >/dev/null
fi
# BENCH_PROG: outro programa a medir no lugar do build/ (por exemplo um script
# que roda build-windows/propulsigraf_3p0.exe sob o wine).
prog=${BENCH_PROG:-"$raiz/build/propulsigraf_3p0"}
gen="$raiz/build/bench/propulsigraf_gen_record"
for f in "$prog" "$gen"; do
  if [ ! -x "$f" ]; then
    echo "ERRO: $f não existe (o build falhou ou PROPULSIGRAF_BENCH=OFF)" >&2
    exit 1
  fi
done

# ------------------------------------------------------------ como medir
# Preferência: /usr/bin/time -v (tempo de usuário e RSS máximo do programa e
# dos filhos); senão python3 com resource (o RSS máximo sai maior: o filho
# herda na criação o RSS do próprio python, uns 5 MiB); senão o time do bash
# (sem RSS).
if [ ! -x /usr/bin/time ] && [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "== Instalando o pacote time (/usr/bin/time)"
  export DEBIAN_FRONTEND=noninteractive
  { apt-get update && apt-get install -y --no-install-recommends time; } >/dev/null 2>&1 ||
    echo "AVISO: não foi possível instalar o pacote time" >&2
fi
if [ -n "${BENCH_TIMER:-}" ]; then
  medidor=$BENCH_TIMER
elif [ -x /usr/bin/time ] && /usr/bin/time -v true >/dev/null 2>&1; then
  medidor=gnu-time
elif command -v python3 >/dev/null 2>&1 && python3 -c 'import resource' 2>/dev/null; then
  medidor=python3
else
  medidor=bash
fi

agora() {
  if [ -n "${EPOCHREALTIME:-}" ]; then
    echo "${EPOCHREALTIME/,/.}"
  else
    date +%s.%N
  fi
}

# Roda o programa uma vez na pasta atual; escreve "parede usuário rss_kib"
# em $1 (rss_kib "-" quando não dá para medir). Devolve o código de saída.
medir() {
  local saida=$1 rc=0 t0 t1
  case "$medidor" in
    gnu-time)
      t0=$(agora)
      /usr/bin/time -v -o tempo.txt "$prog" </dev/null >console.txt 2>erros.txt || rc=$?
      t1=$(agora)
      awk -v t0="$t0" -v t1="$t1" '
        /User time \(seconds\)/ { u = $NF }
        /System time \(seconds\)/ { s = $NF }
        /Maximum resident set size/ { r = $NF }
        /Exit status/ { e = $NF }
        END { printf "%.6f %.6f %s %s\n", t1 - t0, u, r, e }' tempo.txt >"$saida"
      # /usr/bin/time escreve "Command exited with non-zero status" e o código
      local e
      e=$(awk '{print $4}' "$saida")
      [ "$rc" -eq 0 ] && [ "$e" != 0 ] && rc=$e
      ;;
    python3)
      python3 - "$prog" "$saida" <<'PY' || rc=$?
import resource, subprocess, sys, time
prog, out = sys.argv[1], sys.argv[2]
with open("console.txt", "wb") as so, open("erros.txt", "wb") as se:
    t0 = time.perf_counter()
    rc = subprocess.call([prog], stdin=subprocess.DEVNULL, stdout=so, stderr=se)
    t1 = time.perf_counter()
ru = resource.getrusage(resource.RUSAGE_CHILDREN)
with open(out, "w") as f:
    f.write("%.6f %.6f %d %d\n" % (t1 - t0, ru.ru_utime, ru.ru_maxrss, rc))
sys.exit(rc)
PY
      ;;
    bash)
      local TIMEFORMAT='%R %U'
      { time "$prog" </dev/null >console.txt 2>erros.txt; } 2>tempo.txt || rc=$?
      echo "$(tail -n 1 tempo.txt) - $rc" >"$saida"
      ;;
  esac
  return "$rc"
}

mediana() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ------------------------------------------------------ pasta de trabalho
# prepara DIR NOME W DURACAO INICIO QUEIMA EMPUXO RUIDO SEMENTE M
prepara() {
  local dir=$1 nome=$2 w=$3 dur=$4 ini=$5 queima=$6 empuxo=$7 ruido=$8 semente=$9 M=${10}
  rm -rf "$dir"
  mkdir -p "$dir/entrada" "$dir/resultados" "$dir/gnu"
  "$gen" "$dir/entrada/bench_registro.txt" "$w" "$dur" "$ini" "$queima" "$empuxo" "$ruido" \
    "$semente"
  printf '%s\r\n' \
    "'bench_caso.txt'   ! arquivo do caso" \
    "1   ! definicao automatica" \
    "0.001   ! tolIt" \
    "0.05   ! tqmin" \
    "0.5   ! Fcormin" >"$dir/entrada/propulsigraf_3p0_dados_geral.txt"
  printf '%s\r\n' \
    "'bench_registro.txt'   ! original" \
    "0   ! ti" \
    "$dur   ! tf" \
    "10.0   ! Fcor" \
    "$M   ! M" \
    "$w   ! w" \
    "10000000   ! nmax" \
    "0   ! t_origin" \
    "0   ! charts" \
    "0   ! unused" \
    "0.0078   ! Dg" \
    "94000.0   ! pa" \
    "2   ! mode" \
    "0.020   ! De" \
    "0   ! prop" \
    "'bench'   ! Caso" \
    "'Bancada'   ! Titulo" >"$dir/entrada/bench_caso.txt"
  if [ "$plotter" = stub ]; then
    mkdir -p "$dir/gnuplot"
    printf '#!/bin/sh\nexit 0\n' >"$dir/gnuplot/GNUPLOT.exe"
    chmod +x "$dir/gnuplot/GNUPLOT.exe"
  fi
  echo "$nome: $(wc -l <"$dir/entrada/bench_registro.txt") linhas," \
    "$(wc -c <"$dir/entrada/bench_registro.txt") bytes," \
    "sha256 $(sha256sum "$dir/entrada/bench_registro.txt" | cut -c1-16)"
}

linhas_tabela=()
echo "== Medidor: $medidor; gráfico F-t9: $plotter; núcleos (nproc): $(nproc)"
for nome in $casos; do
  case "$nome" in
    40k) params=(4000 10 2 6 250 0.2 1 1.2) reps=${BENCH_REPS_40K:-5} ;;
    400k) params=(40000 10 2 6 250 0.2 1 1.2) reps=${BENCH_REPS_400K:-5} ;;
    4m) params=(100000 40 8 24 250 0.2 2 4.8) reps=${BENCH_REPS_4M:-3} ;;
    *)
      echo "ERRO: tamanho desconhecido: $nome (use 40k, 400k, 4m)" >&2
      exit 2
      ;;
  esac
  dir="$raiz/build/bench-work/$nome"
  prepara "$dir" "$nome" "${params[@]}"
  registro=$(wc -l <"$dir/entrada/bench_registro.txt")
  : >"$dir/medidas.txt"
  for ((i = 1; i <= reps; i++)); do
    rm -rf "$dir/resultados" "$dir/gnu"
    mkdir -p "$dir/resultados" "$dir/gnu"
    if ! (cd "$dir" && medir medida.txt); then
      echo "ERRO: $nome, rodada $i: propulsigraf_3p0 terminou com falha; veja $dir/erros.txt" >&2
      tail -n 20 "$dir/erros.txt" >&2 || true
      exit 1
    fi
    cat "$dir/medida.txt" >>"$dir/medidas.txt"
    echo "   rodada $i: $(awk '{ printf "parede %.3f s, usuário %.3f s", $1, $2 }' "$dir/medida.txt")"
  done
  parede=$(awk '{ print $1 }' "$dir/medidas.txt" | mediana)
  parede_min=$(awk '{ print $1 }' "$dir/medidas.txt" | sort -g | head -n 1)
  usuario=$(awk '{ print $2 }' "$dir/medidas.txt" | mediana)
  rss=$(awk '$3 != "-" { if ($3 > m) m = $3; n++ } END { if (n) printf "%.1f", m / 1024; else print "n/d" }' \
    "$dir/medidas.txt")
  bytes=$(find "$dir/resultados" "$dir/gnu" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
  saida_b="$dir/resultados/bench_saida_B.txt"
  if [ ! -f "$saida_b" ]; then
    echo "ERRO: $saida_b não foi escrito" >&2
    exit 1
  fi
  pontos=$(($(wc -l <"$saida_b") - 8))
  us_ponto=$(awk -v p="$parede" -v n="$pontos" 'BEGIN { if (n > 0) printf "%.3f", p / n * 1e6; else print "n/d" }')
  linhas_tabela+=("$(printf '%-5s %10s %5s %10.3f %10.3f %10.3f %9s %12s %9s %9s' "$nome" "$registro" \
    "$reps" "$parede" "$parede_min" "$usuario" "$rss" "$bytes" "$pontos" "$us_ponto")")
done

echo
echo "núcleos (nproc): $(nproc)   medidor: $medidor   gráfico F-t9: $plotter"
printf '%-5s %10s %5s %10s %10s %10s %9s %12s %9s %9s\n' "caso" "registro" "rod." "parede(s)" \
  "par.min(s)" "usuario(s)" "RSS(MiB)" "saida(B)" "pontos" "us/ponto"
printf '%-5s %10s %5s %10s %10s %10s %9s %12s %9s %9s\n' "" "(linhas)" "" "mediana" "" "mediana" \
  "maximo" "result+gnu" "da curva" "(parede)"
for l in "${linhas_tabela[@]}"; do echo "$l"; done
