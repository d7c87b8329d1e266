#!/usr/bin/env bash
# Compila e roda todos os testes: unitários (build normal, com ASan/UBSan e com
# TSan), casos de conformidade, os arquivos de motor do exemplo no RocketPy
# (quando ../shared/consumers existe), fuzzing curto, os micro-benchmarks e o
# programa para Windows sob o wine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

jobs=$(nproc)
atualizado=0
pode_instalar() { [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; }
instalar() {
  export DEBIAN_FRONTEND=noninteractive
  if [ "$atualizado" -eq 0 ]; then
    apt-get update
    atualizado=1
  fi
  apt-get install -y --no-install-recommends "$@"
}
passo() { echo; echo "== $*"; }

# ---------------------------------------------------------------- ferramentas
if ! command -v gnuplot >/dev/null 2>&1; then
  if pode_instalar; then
    passo "Instalando o gnuplot (gnuplot-nox)"
    instalar gnuplot-nox
  else
    echo "AVISO: gnuplot não encontrado (instale gnuplot-nox); os gráficos não serão gerados." >&2
  fi
fi
# O GoogleTest e o Google Benchmark (micro-benchmarks e o gerador de registros
# longos dos testes) como pacotes do Debian, quando faltam.
for pacote in libgtest-dev libbenchmark-dev; do
  if command -v dpkg >/dev/null 2>&1 && ! dpkg -s "$pacote" >/dev/null 2>&1 && pode_instalar; then
    passo "Instalando $pacote"
    instalar "$pacote"
  fi
done
if ! command -v clang++ >/dev/null 2>&1 && pode_instalar; then
  passo "Instalando o clang (para o fuzzing)"
  instalar clang || echo "AVISO: não foi possível instalar o clang; fuzzing será pulado." >&2
fi

# Verifica se o clang consegue ligar um alvo do libFuzzer; se faltar o runtime,
# tenta instalar o pacote libclang-rt da mesma versão.
fuzz_ok() {
  local d
  d=$(mktemp -d)
  printf '%s\n' 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$d/t.cpp"
  if clang++ -fsanitize=fuzzer,address "$d/t.cpp" -o "$d/t" >/dev/null 2>&1; then
    rm -rf "$d"; return 0
  fi
  rm -rf "$d"; return 1
}
fuzz=0
if command -v clang++ >/dev/null 2>&1; then
  if fuzz_ok; then
    fuzz=1
  elif pode_instalar; then
    ver=$(clang++ -dumpversion | cut -d. -f1)
    passo "Instalando libclang-rt-$ver-dev (runtime do libFuzzer)"
    if instalar "libclang-rt-$ver-dev" && fuzz_ok; then fuzz=1; fi
  fi
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# -------------------------------------------------------------- build normal
passo "Build otimizado (build/, Release)"
# As opções de testes e benchmarks vão explícitas: o example.sh usa a mesma
# pasta build/ com elas desligadas.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPROPULSIGRAF_TESTS=ON -DPROPULSIGRAF_BENCH=ON
cmake --build build -j"$jobs"
passo "Testes unitários (build/)"
ctest --test-dir build --output-on-failure -j"$jobs"

# --------------------------------------------------------- build sanitizers
passo "Build com AddressSanitizer e UndefinedBehaviorSanitizer (build-asan/)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROPULSIGRAF_SANITIZE=ON \
  -DPROPULSIGRAF_TESTS=ON
cmake --build build-asan -j"$jobs"
passo "Testes unitários (build-asan/)"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# -------------------------------------------------------------- conformidade
conf=../shared/conformance/check
conf_rodou=0
if [ -f "$conf" ]; then
  conf_rodou=1
  rodar_conf() {
    if [ -x "$conf" ]; then "$conf" --bin "$1"; else python3 "$conf" --bin "$1"; fi
  }
  falhas=0
  passo "Casos de conformidade (build/propulsigraf_3p0)"
  rodar_conf build/propulsigraf_3p0 || falhas=1
  passo "Casos de conformidade (build-asan/propulsigraf_3p0)"
  rodar_conf build-asan/propulsigraf_3p0 || falhas=1
  if [ "$falhas" -ne 0 ]; then
    echo "FALHA: casos de conformidade com diferenças (veja acima)." >&2
    exit 1
  fi
else
  passo "Casos de conformidade"
  echo "************************************************************************" >&2
  echo "AVISO: $conf não existe: a verificação independente NÃO rodou." >&2
  echo "       Só os testes deste projeto (unitários e casos de referência) rodaram." >&2
  echo "************************************************************************" >&2
fi

# ------------------------------------------------------------ ThreadSanitizer
# Os relatórios são escritos por uma segunda thread enquanto a busca da pressão
# preenche os vetores que eles leem: os testes unitários, os casos de
# conformidade e um registro longo (400 000 pontos, para que as duas threads
# trabalhem ao mesmo tempo) rodam com o ThreadSanitizer. O GoogleTest do
# sistema não é instrumentado, mas roda só na thread principal.
passo "Build com ThreadSanitizer (build-tsan/)"
inicio_tsan=$SECONDS
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROPULSIGRAF_TSAN=ON \
  -DPROPULSIGRAF_TESTS=ON -DPROPULSIGRAF_BENCH=OFF
cmake --build build-tsan -j"$jobs"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
passo "Testes unitários (build-tsan/)"
ctest --test-dir build-tsan --output-on-failure -j"$jobs"
if [ -f "$conf" ]; then
  passo "Casos de conformidade (build-tsan/propulsigraf_3p0)"
  if ! rodar_conf build-tsan/propulsigraf_3p0; then
    echo "FALHA: casos de conformidade com o ThreadSanitizer (veja acima)." >&2
    exit 1
  fi
fi
passo "Registro longo com o ThreadSanitizer"
# tests/tsan/entrada/: as opções das saídas que rodam também nele (a importação
# do registro, escrito como um registrador o escreve, a taxa de queima e a
# página web).
tests/tsan/long_record.sh --bin build-tsan/propulsigraf_3p0 --ref build/propulsigraf_3p0 \
  --gen build/bench/propulsigraf_gen_record --entrada tests/tsan/entrada --registrador
echo "etapa do ThreadSanitizer: $((SECONDS - inicio_tsan)) s"

# ---------------------------------------------- a página web no navegador
# (etapa do relatório como página web) O exemplo, um registro longo e a tabela
# de textos hostis, cada página carregada no chromium sem rede e conferida pelo
# DOM; as capturas de tela ficam em build/pagina/.
for programa in chromium node; do
  if ! command -v "$programa" >/dev/null 2>&1 && pode_instalar; then
    passo "Instalando $programa (a página web no navegador)"
    [ "$programa" = node ] && pacote=nodejs || pacote=chromium
    instalar "$pacote" || echo "AVISO: não foi possível instalar $pacote." >&2
  fi
done
passo "A página web no navegador (tests/browser/run.sh)"
inicio_pagina=$SECONDS
pagina_rc=0
pagina_rodou=1
tests/browser/run.sh --bin build/propulsigraf_3p0 --gen build/bench/propulsigraf_gen_record \
  --shots build/pagina || pagina_rc=$?
if [ "$pagina_rc" -eq 3 ]; then
  pagina_rodou=0
  echo "************************************************************************" >&2
  echo "AVISO: sem chromium ou node: a página web NÃO foi conferida no navegador." >&2
  echo "************************************************************************" >&2
elif [ "$pagina_rc" -ne 0 ]; then
  echo "FALHA: a página web no navegador (veja acima)." >&2
  exit 1
fi
echo "etapa da página web: $((SECONDS - inicio_pagina)) s"

# ------------------------------------------- leitor real dos arquivos de motor
# O RocketPy carrega o .eng, o .rse e o CSV escritos para o caso de exemplo (com
# as opções comentadas de examples/opcoes/): cada um deve dar ok=1 e um impulso
# a até 0,5 % do It da saída A.
leitor=../shared/consumers/rocketpy-load
leitor_rodou=0
if [ -x "$leitor" ]; then
  leitor_rodou=1
  passo "Arquivos de motor do exemplo no RocketPy ($leitor)"
  tmp=$(mktemp -d)
  mkdir -p "$tmp/entrada" "$tmp/resultados" "$tmp/gnu"
  cp examples/entrada/* examples/opcoes/propulsigraf_3p0_opcoes.txt "$tmp/entrada/"
  # Sem gnuplot no PATH: os gráficos não interessam aqui.
  if ! (cd "$tmp" && PATH=/nonexistent "$OLDPWD/build/propulsigraf_3p0" >/dev/null 2>"$tmp/erros.txt"); then
    cat "$tmp/erros.txt" >&2
    echo "FALHA: a execução do exemplo com as opções terminou com erro." >&2
    exit 1
  fi
  It=$(sed -n 's/^ *It  = impulso total real (Ns) = *//p' "$tmp/resultados/exemplo_saida_A.txt" | tr -d '\r')
  falhas=0
  for f in exemplo.eng exemplo.rse exemplo_empuxo.csv; do
    linha=$("$leitor" "$tmp/resultados/$f" 2>&1 | tail -n 1) || true
    it=$(printf '%s\n' "$linha" | sed -n 's/.* it=\([^ ]*\).*/\1/p')
    if printf '%s\n' "$linha" | grep -q 'ok=1' &&
      awk -v a="$it" -v b="$It" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(a != "" && d <= 0.005 * b) }'; then
      echo "$f: ok=1, it=$it (It da saída A = $It)"
    else
      echo "FALHA: $f: $linha (It da saída A = $It)" >&2
      falhas=1
    fi
  done
  rm -rf "$tmp"
  [ "$falhas" -eq 0 ] || exit 1
else
  passo "Arquivos de motor no RocketPy"
  echo "AVISO: $leitor não existe: os arquivos .eng, .rse e CSV NÃO foram conferidos por um leitor real." >&2
fi

# ------------------------------------------------- o motor ensaiado no openMotor
# O .ric do exemplo e o do ensaio HANARO (ric = 1) carregados e simulados pelo
# próprio motorlib do openMotor 0.6.0 (../shared/consumers/openmotor-load):
# ok=1, nenhuma propriedade ignorada ou faltando; no HANARO, o impulso, o pico
# de pressão e a massa de propelente perto dos do programa.
passo "O motor ensaiado no openMotor (tests/openmotor/run.sh)"
inicio_openmotor=$SECONDS
openmotor_rc=0
openmotor_rodou=1
tests/openmotor/run.sh --bin build/propulsigraf_3p0 || openmotor_rc=$?
if [ "$openmotor_rc" -eq 3 ]; then
  openmotor_rodou=0
  echo "AVISO: ../shared/consumers/openmotor-load não existe: os .ric NÃO foram conferidos pelo openMotor." >&2
elif [ "$openmotor_rc" -ne 0 ]; then
  echo "FALHA: o motor ensaiado no openMotor (veja acima)." >&2
  exit 1
fi
echo "etapa do openMotor: $((SECONDS - inicio_openmotor)) s"

# ------------------------------------------------------------------- fuzzing
if [ "$fuzz" -eq 1 ]; then
  passo "Build dos alvos de fuzzing (build-fuzz/, clang++)"
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DPROPULSIGRAF_FUZZ=ON \
    -DPROPULSIGRAF_TESTS=OFF -DPROPULSIGRAF_BENCH=OFF
  cmake --build build-fuzz -j"$jobs"
  alvos=()
  if [ -d build-fuzz/tests/fuzz ]; then
    while IFS= read -r f; do alvos+=("$f"); done < <(
      find build-fuzz/tests/fuzz -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
  fi
  if [ "${#alvos[@]}" -eq 0 ]; then
    passo "Fuzzing: nenhum alvo build-fuzz/tests/fuzz/fuzz_*; pulando."
  fi
  for f in "${alvos[@]}"; do
    nome=$(basename "$f")
    nome=${nome#fuzz_}
    tmp=$(mktemp -d)
    mkdir -p "$tmp/corpus" build-fuzz/artefatos/"$nome"
    if [ -d "tests/fuzz/corpus/$nome" ]; then
      cp -R "tests/fuzz/corpus/$nome/." "$tmp/corpus/"
    fi
    passo "Fuzzing $f por 60 s (corpus tests/fuzz/corpus/$nome/)"
    if ! "$f" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/artefatos/$nome/" "$tmp/corpus/" >"$tmp/log" 2>&1; then
      tail -n 60 "$tmp/log" >&2
      echo "FALHA: fuzzing de $nome; entrada guardada em build-fuzz/artefatos/$nome/" >&2
      rm -rf "$tmp"
      exit 1
    fi
    grep -E '^Done [0-9]+ runs' "$tmp/log" || tail -n 1 "$tmp/log"
    rm -rf "$tmp"
  done
else
  passo "Fuzzing: clang++ com libFuzzer indisponível; pulando."
fi

# Os micro-benchmarks rodam numa rodada curta como um dos testes do ctest
# (microbench_short_run), para que não deixem de compilar e rodar.

# ------------------------------------------------------------------ windows
# O programa para Windows (MinGW-w64) e seus testes sob o wine: ./windows.sh.
# Código 3: faltam ferramentas e não dá para instalá-las (a etapa não rodou).
passo "Windows: build cruzado, pacote e testes sob o wine (./windows.sh)"
windows_rc=0
windows_rodou=1
./windows.sh || windows_rc=$?
if [ "$windows_rc" -eq 3 ]; then
  windows_rodou=0
  echo "AVISO: a etapa do Windows NÃO RODOU (faltam ferramentas; veja acima): o programa" >&2
  echo "       para Windows não foi compilado nem testado." >&2
elif [ "$windows_rc" -ne 0 ]; then
  echo "FALHA: etapa do Windows (./windows.sh terminou com $windows_rc)." >&2
  exit 1
fi

echo
faltou=""
[ "$conf_rodou" -eq 1 ] || faltou="os casos de conformidade independentes ($conf não existe)"
if [ "$leitor_rodou" -eq 0 ]; then
  [ -z "$faltou" ] || faltou="$faltou; "
  faltou="${faltou}o leitor real dos arquivos de motor ($leitor não existe)"
fi
if [ "$windows_rodou" -eq 0 ]; then
  [ -z "$faltou" ] || faltou="$faltou; "
  faltou="${faltou}a etapa do Windows (faltam ferramentas)"
fi
if [ "$openmotor_rodou" -eq 0 ]; then
  [ -z "$faltou" ] || faltou="$faltou; "
  faltou="${faltou}o openMotor (../shared/consumers/openmotor-load não existe)"
fi
# (etapa do relatório como página web)
if [ "$pagina_rodou" -eq 0 ]; then
  [ -z "$faltou" ] || faltou="$faltou; "
  faltou="${faltou}a página web no navegador (sem chromium ou node)"
fi
if [ -z "$faltou" ]; then
  echo "test.sh: OK - todas as etapas terminaram sem falhas."
else
  echo "test.sh: OK (sem $faltou)"
fi
