#!/usr/bin/env bash
# Compila e roda todos os testes: unitários (build normal e com sanitizers),
# casos de conformidade, fuzzing curto e os micro-benchmarks.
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
./windows.sh || windows_rc=$?
if [ "$windows_rc" -eq 3 ]; then
  echo "AVISO: a etapa do Windows NÃO RODOU (faltam ferramentas; veja acima): o programa" >&2
  echo "       para Windows não foi compilado nem testado." >&2
elif [ "$windows_rc" -ne 0 ]; then
  echo "FALHA: etapa do Windows (./windows.sh terminou com $windows_rc)." >&2
  exit 1
fi

echo
if [ "$conf_rodou" -eq 1 ]; then
  echo "test.sh: OK - todas as etapas terminaram sem falhas."
else
  echo "test.sh: OK (sem os casos de conformidade independentes: $conf não existe)"
fi
