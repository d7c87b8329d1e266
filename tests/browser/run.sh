#!/usr/bin/env bash
# The web page in a real browser (headless chromium, network off): the
# example's page, the page of a long record (400 000 points, with a measured
# pressure record) and the hostile-text table. Each page is checked from the
# rendered DOM by check_page.mjs (no JavaScript error, no request, the figures
# equal those of the text reports, the charts drawn and answering the mouse);
# the screenshots (whole page and a zoomed chart) go to SHOTS.
#
#   tests/browser/run.sh --bin PROGRAM --gen GEN_RECORD --shots SHOTS
#
# Exit status 3 when chromium or node is missing (the stage did not run).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
bin= gen= shots=
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$(realpath "$2"); shift 2 ;;
    --gen) gen=$(realpath "$2"); shift 2 ;;
    --shots) mkdir -p "$2"; shots=$(realpath "$2"); shift 2 ;;
    *) echo "uso: $0 --bin PROGRAMA --gen GERADOR --shots PASTA" >&2; exit 2 ;;
  esac
done
[ -n "$bin" ] && [ -n "$gen" ] && [ -n "$shots" ] || { echo "faltam argumentos" >&2; exit 2; }
chromium=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$chromium" ] || ! command -v node >/dev/null 2>&1; then
  echo "AVISO: chromium ou node não encontrado: a página NÃO foi conferida no navegador." >&2
  exit 3
fi
check() { node --no-warnings "$here/check_page.mjs" --chromium "$chromium" "$@"; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The example, with its options file (which switches the page on); no gnuplot.
mkdir -p "$tmp/exemplo/entrada" "$tmp/exemplo/resultados" "$tmp/exemplo/gnu"
cp "$root"/examples/entrada/* "$root"/examples/opcoes/propulsigraf_3p0_opcoes.txt "$tmp/exemplo/entrada/"
(cd "$tmp/exemplo" && PATH=/nonexistent "$bin" </dev/null >/dev/null 2>erros.txt) || {
  cat "$tmp/exemplo/erros.txt" >&2; echo "FALHA: o exemplo terminou com erro" >&2; exit 1; }
check --page "$tmp/exemplo/resultados/exemplo_relatorio.html" --shots "$shots/exemplo"
echo "página do exemplo: $(wc -c <"$tmp/exemplo/resultados/exemplo_relatorio.html") bytes"

# A long record: 40 kHz for 10 s, a 6 s burn from 2 s, and a chamber pressure
# logged at 1 kHz on the same clock (absolute bar), its offset found by the
# program.
d="$tmp/longo"
mkdir -p "$d/entrada" "$d/resultados" "$d/gnu"
"$gen" "$d/entrada/longo_registro.txt" 40000 10 2 6 250 0.2 1
printf '%s\r\n' "'longo_caso.txt'   ! arquivo do caso" "1   ! definicao automatica" \
  "0.001   ! tolIt" "0.05   ! tqmin" "0.5   ! Fcormin" >"$d/entrada/propulsigraf_3p0_dados_geral.txt"
printf '%s\r\n' "'longo_registro.txt'   ! original" "0   ! ti" "10   ! tf" "10.0   ! Fcor" \
  "1.2   ! M" "40000   ! w" "10000000   ! nmax" "0   ! t_origin" "1   ! charts" \
  "0   ! unused" "0.0078   ! Dg" "94000.0   ! pa" "2   ! mode" "0.020   ! De" "0   ! prop" \
  "'longo'   ! Caso" "'Registro longo <400 000 pontos>'   ! Titulo" >"$d/entrada/longo_caso.txt"
# The pressure: every 40th thrust sample scaled to about 40 bar, smoothed.
awk '{ p = 0.94 + 0.14 * $2; s = (NR == 1 ? p : 0.9 * s + 0.1 * p)
  if ((NR - 1) % 40 == 0) printf "%.3f %.4f\r\n", (NR - 1) / 40000, s }' \
  "$d/entrada/longo_registro.txt" >"$d/entrada/pressao.txt"
printf '%s\r\n' "certificacao = 1" "pressao_arquivo = pressao.txt" "relatorio_html = 1" \
  >"$d/entrada/propulsigraf_3p0_opcoes.txt"
inicio=$SECONDS
(cd "$d" && PATH=/nonexistent "$bin" </dev/null >/dev/null 2>erros.txt) || {
  cat "$d/erros.txt" >&2; echo "FALHA: o registro longo terminou com erro" >&2; exit 1; }
echo "registro longo: $((SECONDS - inicio)) s"
tamanho=$(wc -c <"$d/resultados/longo_relatorio.html")
echo "página do registro longo (400 000 pontos): $tamanho bytes"
if [ "$tamanho" -ge 2000000 ]; then
  echo "FALHA: a página do registro longo passa de 2 MB" >&2
  exit 1
fi
grep -q 'as séries foram reduzidas' "$d/resultados/longo_relatorio.html" || {
  echo "FALHA: a página do registro longo não diz que reduziu as séries" >&2; exit 1; }
check --page "$d/resultados/longo_relatorio.html" --shots "$shots/longo"

# The hostile-text table.
node --no-warnings "$here/hostile_text.mjs" --bin "$bin" \
  --chromium "$chromium" --shots "$shots"
echo "capturas de tela em $shots"
