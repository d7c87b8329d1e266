#!/usr/bin/env bash
# Casos de referência: o programa roda cada caso de tests/golden/cases/<caso>/
# numa pasta de trabalho nova e o que ele escreve tem de ser igual, byte a
# byte, ao que está guardado em expected/.
#
#   tests/golden/run.sh --bin build/propulsigraf_3p0 [caso...]           compara
#   tests/golden/run.sh --bin build/propulsigraf_3p0 --update [caso...]  regrava expected/
#
# Sem nomes de caso, roda todos. Cada caso tem:
#   entrada/                 as entradas do caso, ou, no lugar dela,
#   entrada_de.txt           o caminho (a partir da raiz do projeto) de uma pasta
#                            com as entradas, por exemplo examples/entrada
#   expected/resultados/     os arquivos de resultados/ (sem os PNG)
#   expected/gnu/            os roteiros do gnuplot
#   expected/console.txt     a saída padrão
#   expected/exit_code       o código de saída
# O programa roda com a entrada padrão em /dev/null e com um PATH sem gnuplot:
# os gráficos nunca são gerados e o resultado não depende do gnuplot. Só a
# saída padrão é comparada; a saída de erro (onde o shell avisa que o gnuplot
# falta) é mostrada apenas quando há diferença.
# --update regrava expected/ com o que o programa escreve agora: use só depois
# de conferir que a mudança nas saídas é a desejada, e revise o git diff.
set -uo pipefail

aqui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
casos_dir="$aqui/cases"

bin=""
atualizar=0
casos=()
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=${2:-}; shift 2 ;;
    --update) atualizar=1; shift ;;
    -h|--help) sed -n '2,23p' "${BASH_SOURCE[0]}"; exit 0 ;;
    -*) echo "run.sh: opção desconhecida: $1" >&2; exit 2 ;;
    *) casos+=("$1"); shift ;;
  esac
done
if [ -z "$bin" ] || [ ! -x "$bin" ]; then
  echo "run.sh: indique o programa com --bin <caminho de propulsigraf_3p0>" >&2
  exit 2
fi
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
if [ "${#casos[@]}" -eq 0 ]; then
  for d in "$casos_dir"/*/; do casos+=("$(basename "$d")"); done
fi

# Nomes dos arquivos (relativos a $1) de resultados/ e gnu/, sem os PNG, ordenados.
lista() {
  (cd "$1" && find resultados gnu -type f ! -name '*.png' 2>/dev/null | LC_ALL=C sort)
}

# Mostra onde $1 (esperado) e $2 (obtido) diferem: arquivo e primeira linha diferente.
mostrar_diferenca() {
  local esperado=$1 obtido=$2 nome=$3 linha
  linha=$(LC_ALL=C cmp "$esperado" "$obtido" 2>&1 | sed -n 's/.*line \([0-9]*\).*/\1/p')
  if [ -z "$linha" ]; then
    # cmp diz "EOF on ..." quando um arquivo é o começo do outro.
    echo "  $nome: $(LC_ALL=C cmp "$esperado" "$obtido" 2>&1)"
    echo "    linhas: esperado $(wc -l <"$esperado"), obtido $(wc -l <"$obtido")"
    return
  fi
  echo "  $nome: primeira diferença na linha $linha"
  echo "    esperado: $(sed -n "${linha}p" "$esperado" | cat -v)"
  echo "    obtido:   $(sed -n "${linha}p" "$obtido" | cat -v)"
}

# Roda um caso; devolve 0 quando tudo é igual (ou quando regravou expected/).
rodar_caso() {
  local caso=$1 dir="$casos_dir/$1" tmp entrada rc falhou=0 f
  if [ -d "$dir/entrada" ]; then
    entrada="$dir/entrada"
  elif [ -f "$dir/entrada_de.txt" ]; then
    entrada="$raiz/$(head -n 1 "$dir/entrada_de.txt" | tr -d '\r')"
  else
    echo "$caso: sem entrada/ nem entrada_de.txt" >&2
    return 1
  fi
  if [ ! -d "$entrada" ]; then
    echo "$caso: pasta de entradas $entrada não existe" >&2
    return 1
  fi

  tmp=$(mktemp -d "${TMPDIR:-/tmp}/golden_${caso}.XXXXXX")
  mkdir -p "$tmp/trabalho/resultados" "$tmp/trabalho/gnu" "$tmp/sem_gnuplot"
  cp -R "$entrada" "$tmp/trabalho/entrada"
  (cd "$tmp/trabalho" && PATH="$tmp/sem_gnuplot" "$bin" </dev/null >"$tmp/console.txt" 2>"$tmp/stderr.txt")
  rc=$?
  echo "$rc" >"$tmp/exit_code"

  if [ "$atualizar" -eq 1 ]; then
    rm -rf "$dir/expected"
    mkdir -p "$dir/expected/resultados" "$dir/expected/gnu"
    lista "$tmp/trabalho" | while IFS= read -r f; do cp "$tmp/trabalho/$f" "$dir/expected/$f"; done
    cp "$tmp/console.txt" "$tmp/exit_code" "$dir/expected/"
    echo "$caso: expected/ regravado (código de saída $rc)"
    rm -rf "$tmp"
    return 0
  fi

  if [ ! -d "$dir/expected" ]; then
    echo "$caso: sem expected/ (gere com --update)" >&2
    rm -rf "$tmp"
    return 1
  fi
  local esperados obtidos
  esperados=$(lista "$dir/expected")
  obtidos=$(lista "$tmp/trabalho")
  if [ "$esperados" != "$obtidos" ]; then
    falhou=1
    echo "  arquivos diferentes (< esperado, > obtido):"
    diff <(echo "$esperados") <(echo "$obtidos") | grep '^[<>]' | sed 's/^/    /'
  fi
  while IFS= read -r f; do
    [ -n "$f" ] || continue
    [ -f "$tmp/trabalho/$f" ] || continue
    if ! cmp -s "$dir/expected/$f" "$tmp/trabalho/$f"; then
      falhou=1
      mostrar_diferenca "$dir/expected/$f" "$tmp/trabalho/$f" "$f"
    fi
  done <<<"$esperados"
  for f in console.txt exit_code; do
    if ! cmp -s "$dir/expected/$f" "$tmp/$f"; then
      falhou=1
      mostrar_diferenca "$dir/expected/$f" "$tmp/$f" "$f"
    fi
  done

  if [ "$falhou" -ne 0 ]; then
    if [ -s "$tmp/stderr.txt" ]; then
      echo "  saída de erro do programa:"
      sed 's/^/    /' "$tmp/stderr.txt" | head -n 20
    fi
    echo "$caso: FALHA (saídas em $tmp)"
    return 1
  fi
  echo "$caso: ok"
  rm -rf "$tmp"
  return 0
}

falhas=0
for caso in "${casos[@]}"; do
  if [ ! -d "$casos_dir/$caso" ]; then
    echo "$caso: caso não existe em $casos_dir" >&2
    falhas=$((falhas + 1))
    continue
  fi
  rodar_caso "$caso" || falhas=$((falhas + 1))
done
if [ "$falhas" -ne 0 ]; then
  echo "run.sh: $falhas caso(s) com diferenças"
  exit 1
fi
exit 0
