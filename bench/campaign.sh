#!/usr/bin/env bash
# Benchmark da campanha: K = 2, 4 e 8 casos de registros de 200 000 pontos
# (20 kHz, 10 s, queima de 6 s de cerca de 250 N; cada caso com a sua semente
# do gerador bench/gen_record.cpp), com o relatório de certificação e a página
# web de cada caso. O caso 1 expande até um diâmetro de saída fixo (modo 2, a
# busca mais longa: uns 2,5 s sozinho); os outros, a expansão ótima (modo 1,
# perto de 1 s). Mede cada caso sozinho (parede e CPU, usuário + sistema) e
# depois a campanha dos K casos com -j K (BENCH_JOBS muda), os gráficos
# sobrepostos desenhados pelo gnuplot, e mostra
#   razão = parede da campanha / max(caso mais longo sozinho, CPU total dos casos / processadores)
# que deve ficar em até 1,15 com 13 processadores ou mais (1,25 com menos: as
# threads de saída dos próprios casos disputam os processadores), a cauda (da
# última escrita de um caso, o fim do último caso, ao fim da campanha) e o
# pico de memória residente do processo pai da campanha (amostrado em
# /proc/<pid>/status, VmHWM), que não guarda registro nenhum.
#
# Variáveis: BENCH_K (padrão "2 4 8"), BENCH_JOBS (padrão: K), BENCH_REPEAT
# (padrão 1: numa máquina que outros usam, cada medida é repetida e vale a de
# menor parede), BENCH_NO_BUILD=1 (não recompila), BENCH_PROG (padrão
# build/propulsigraf_3p0).
#
# Com BENCH_QUEIMA=1 cada caso liga também a taxa de queima (as chaves grao_*
# de um grão de 2 segmentos BATES 60/20/133 mm), com o mesmo propelente_nome:
# a campanha ajusta então a lei do propelente nos K ensaios e prevê cada um
# (campanha_propelente.txt, .csv, campanha_queima.gnu e .png, .ric). Com
# BENCH_SEM_AJUSTE=PROGRAMA, um build do mesmo programa sem esse ajuste, cada
# campanha roda também com ele (alternando, BENCH_VEZES vezes cada, padrão 3,
# a mediana), e a tabela mostra o acréscimo do ajuste na parede, que deve
# ficar em até 5 %.
# Termina com 1 quando um K passa do limite. Com menos processadores:
#   taskset -c 0,1 bench/campaign.sh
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
command -v gnuplot >/dev/null || { echo "ERRO: falta o gnuplot (pacote gnuplot-nox)" >&2; exit 1; }

base="$raiz/build/bench-work/campanha"
processadores=$(nproc)
fator=1.25
repeticoes=${BENCH_REPEAT:-1}
[ "$processadores" -ge 13 ] && fator=1.15
agora() { echo "${EPOCHREALTIME/,/.}"; }
# Os segundos de A a B, com 3 decimais.
decorrido() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
# Verdade quando a medida A é a primeira (B vazio) ou menor que a melhor até aqui, B.
melhora() { [ -z "$2" ] || awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# prepara DIR SEMENTE MODO
prepara() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/entrada" "$dir/resultados" "$dir/gnu"
  "$gen" "$dir/entrada/bench_registro.txt" 20000 10 2 6 250 0.2 "$2"
  printf '%s\r\n' "'bench_caso.txt'   ! arquivo do caso" "1   ! definicao automatica" \
    "0.001   ! tolIt" "0.05   ! tqmin" "0.5   ! Fcormin" >"$dir/entrada/propulsigraf_3p0_dados_geral.txt"
  printf '%s\r\n' "'bench_registro.txt'   ! original" "0   ! ti" "10   ! tf" "10.0   ! Fcor" \
    "1.2   ! M" "20000   ! w" "10000000   ! nmax" "0   ! t_origin" "0   ! charts" "0   ! unused" \
    "0.0078   ! Dg" "94000.0   ! pa" "$3   ! mode" "0.020   ! De" "0   ! prop" "'bench'   ! Caso" \
    "'Bancada'   ! Titulo" >"$dir/entrada/bench_caso.txt"
  printf '%s\r\n' "certificacao = 1" "relatorio_html = 1" >"$dir/entrada/propulsigraf_3p0_opcoes.txt"
  if [ "${BENCH_QUEIMA:-0}" = 1 ]; then
    printf '%s\r\n' "grao_segmentos = 2" "grao_diametro_externo_mm = 60" \
      "grao_diametro_interno_mm = 20" "grao_comprimento_mm = 133" "grao_faces_inibidas = 0" \
      "propelente_nome = bench" >>"$dir/entrada/propulsigraf_3p0_opcoes.txt"
  fi
}

# Mediana dos números dados.
mediana() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A última escrita de um arquivo de resultados/ nas pastas dadas (s desde a época).
ultima_escrita() {
  local pasta
  for pasta in "$@"; do find "$base/$pasta/resultados" -type f -printf '%T@\n'; done |
    sort -g | tail -n 1
}

rm -rf "$base"
mkdir -p "$base"
kmax=0
for k in ${BENCH_K:-2 4 8}; do [ "$k" -gt "$kmax" ] && kmax=$k; done
echo "== $kmax pastas de trabalho em $base (200 000 pontos cada)"
declare -A parede cpu
for ((i = 1; i <= kmax; i++)); do
  modo=1
  [ "$i" -eq 1 ] && modo=2
  prepara "$base/caso$i" "$i" "$modo"
  # O caso sozinho.
  parede[$i]=
  for ((r = 0; r < repeticoes; r++)); do
    (cd "$base/caso$i" && /usr/bin/time -f '%e %U %S' -o ../sozinho$i.txt "$prog" </dev/null >/dev/null 2>&1)
    read -r e u s <"$base/sozinho$i.txt"
    if melhora "$e" "${parede[$i]}"; then
      parede[$i]=$e
      cpu[$i]=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.3f", u + s }')
    fi
  done
  echo "   caso$i (modo $modo) sozinho: parede ${parede[$i]} s, CPU ${cpu[$i]} s"
done

falhou=0
linhas=() ajustes=()
for k in ${BENCH_K:-2 4 8}; do
  longo=0 total=0 pastas=()
  for ((i = 1; i <= k; i++)); do
    longo=$(awk -v a="$longo" -v b="${parede[$i]}" 'BEGIN { print (b > a ? b : a) }')
    total=$(awk -v a="$total" -v b="${cpu[$i]}" 'BEGIN { print a + b }')
    pastas+=("caso$i")
  done
  melhor=$(awk -v l="$longo" -v t="$total" -v p="$processadores" \
    'BEGIN { m = t / p; if (l > m) m = l; printf "%.3f", m }')
  cd "$base"
  camp= codigo=0
  for ((r = 0; r < repeticoes; r++)); do
    t0=$(agora)
    "$prog" -j "${BENCH_JOBS:-$k}" --campanha "comparacao_$k" "${pastas[@]}" </dev/null \
      >"campanha_$k.out" 2>"campanha_$k.err" &
    pid=$!
    # O pico de memória do pai, amostrado ao lado, para que o fim da campanha
    # seja tomado assim que ela termina.
    (
      pico=0
      while kill -0 "$pid" 2>/dev/null; do
        v=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$v" ] && [ "$v" -gt "$pico" ] && pico=$v
        sleep 0.05
      done
      echo "$pico" >"pico_$k.txt"
    ) &
    amostrador=$!
    rc=0
    wait "$pid" || rc=$?
    t1=$(agora)
    wait "$amostrador"
    [ "$rc" -eq 0 ] || codigo=$rc
    esta=$(decorrido "$t0" "$t1")
    if melhora "$esta" "$camp"; then
      camp=$esta
      pico=$(cat "pico_$k.txt")
      cauda=$(decorrido "$(ultima_escrita "${pastas[@]}")" "$t1")
    fi
  done
  rc=$codigo
  cd "$raiz"
  razao=$(awk -v c="$camp" -v m="$melhor" 'BEGIN { printf "%.3f", c / m }')
  ok=sim
  awk -v r="$razao" -v f="$fator" 'BEGIN { exit !(r <= f) }' || { ok=NÃO; falhou=1; }
  [ "$rc" -eq 0 ] || { ok="NÃO (código $rc)"; falhou=1; }
  [ -s "$base/comparacao_$k/campanha_empuxo.png" ] || { ok="NÃO (sem campanha_empuxo.png)"; falhou=1; }
  if [ "${BENCH_QUEIMA:-0}" = 1 ] && [ ! -s "$base/comparacao_$k/campanha_queima.png" ]; then
    ok="NÃO (sem campanha_queima.png)"
    falhou=1
  fi
  if [ -n "${BENCH_SEM_AJUSTE:-}" ]; then
    # A campanha com e sem o ajuste, alternando, a mediana de cada.
    com=() sem=()
    for ((v = 1; v <= ${BENCH_VEZES:-3}; v++)); do
      for p in "$prog" "$BENCH_SEM_AJUSTE"; do
        a=$(agora)
        (cd "$base" && "$p" -j "${BENCH_JOBS:-$k}" --campanha "ajuste_$k" "${pastas[@]}" \
          </dev/null >/dev/null 2>&1) || true
        b=$(agora)
        t=$(decorrido "$a" "$b")
        if [ "$p" = "$prog" ]; then com+=("$t"); else sem+=("$t"); fi
      done
    done
    c_med=$(mediana "${com[@]}") s_med=$(mediana "${sem[@]}")
    acrescimo=$(awk -v c="$c_med" -v s="$s_med" 'BEGIN { printf "%.1f", (c / s - 1) * 100 }')
    ajustes+=("$(printf '%3s %12s %12s %9s' "$k" "$s_med" "$c_med" "$acrescimo")")
    awk -v a="$acrescimo" 'BEGIN { exit !(a <= 5) }' || { ok="NÃO (ajuste +$acrescimo %)"; falhou=1; }
  fi
  linhas+=("$(printf '%3s %11s %12s %11s %11s %6s %8s %8s  %s' "$k" "$longo" "$total" "$camp" \
    "$melhor" "$razao" "$cauda" "$(awk -v p="$pico" 'BEGIN { printf "%.1f", p / 1024 }')" "$ok")")
done

echo
echo "processadores (nproc): $processadores; limite da razão: $fator"
echo "melhor = max(caso mais longo sozinho, CPU total / processadores); razão = campanha / melhor;"
echo "cauda = do fim do último caso (a sua última escrita) ao fim da campanha"
printf '%3s %11s %12s %11s %11s %6s %8s %8s  %s\n' "K" "maior só(s)" "CPU total(s)" "campanha(s)" \
  "melhor(s)" "razão" "cauda(s)" "pai(MiB)" "dentro"
for l in "${linhas[@]}"; do echo "$l"; done
if [ "${#ajustes[@]}" -gt 0 ]; then
  echo
  echo "o ajuste do propelente (mediana de ${BENCH_VEZES:-3} campanhas de cada; limite +5 %):"
  printf '%3s %12s %12s %9s\n' "K" "sem(s)" "com(s)" "+(%)"
  for l in "${ajustes[@]}"; do echo "$l"; done
fi
exit "$falhou"
