#!/usr/bin/env bash
# Roda o caso de exemplo de examples/entrada/ em duas pastas de trabalho novas:
# work/exemplo (sem opções) e work/exemplo_opcoes (com o arquivo de opções de
# examples/opcoes/), e mostra onde ficaram os relatórios e os gráficos.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
raiz=$(pwd)

# Só o programa: sem os testes e os benchmarks, basta um compilador C++20, o
# CMake e (para os gráficos) o gnuplot; GoogleTest e Google Benchmark não são
# necessários.
echo "== Compilando o programa (build/, Release)"
# Uma pasta build/ nova é configurada sem testes nem benchmarks (bastam o
# compilador e o CMake); uma que já existe (a do test.sh, por exemplo) guarda
# as opções que tem, para que os testes dela não fiquem para trás.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPROPULSIGRAF_TESTS=OFF -DPROPULSIGRAF_BENCH=OFF
fi
cmake --build build -j --target propulsigraf_3p0

if ! command -v gnuplot >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "== Instalando o gnuplot (gnuplot-nox)"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends gnuplot-nox
  else
    echo "AVISO: gnuplot não encontrado. Instale-o para ter os gráficos, por exemplo:" >&2
    echo "         sudo apt-get install gnuplot-nox    (Debian/Ubuntu)" >&2
    echo "       Seguindo sem gráficos." >&2
  fi
fi

# rodar <pasta> [arquivo de opções]: prepara a pasta com as entradas do exemplo
# (e o arquivo de opções, quando dado), roda o programa nela e lista as saídas.
rodar() {
  local trab=$1 opcoes=${2:-}
  echo "== Preparando a pasta de trabalho $trab"
  rm -rf "$trab"
  mkdir -p "$trab/resultados" "$trab/gnu"
  cp -R examples/entrada "$trab/entrada"
  if [ -n "$opcoes" ]; then cp "$opcoes" "$trab/entrada/"; fi

  echo "== Rodando propulsigraf_3p0 em $trab"
  if ! (cd "$trab" && "$raiz/build/propulsigraf_3p0"); then
    echo "ERRO: propulsigraf_3p0 terminou com falha (veja as mensagens acima)." >&2
    exit 1
  fi

  echo
  echo "Relatórios, registro da execução e gráficos (PNG): $trab/resultados/"
  ls -l "$trab/resultados"
  echo
  echo "Roteiros do gnuplot: $trab/gnu/"
  ls -l "$trab/gnu"
}

rodar "$raiz/work/exemplo"
echo
echo "== O mesmo exemplo com o arquivo de opções de examples/opcoes/ (saídas a mais)"
rodar "$raiz/work/exemplo_opcoes" examples/opcoes/propulsigraf_3p0_opcoes.txt
