#!/usr/bin/env bash
# The web page in a real browser (headless chromium, network off): the
# example's page, the page of a long record (400 000 points, with a measured
# pressure record), an imported record's page, a campaign's campanha.html and
# the hostile-text table. Each page is checked from the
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

# An imported record: the example's record as a logger writes it (a heading,
# ms since power-on, grams with an offset of 35 g, semicolons and decimal
# commas), with a tare and the spikes replaced; the page shows the import
# report's figures.
d="$tmp/importado"
mkdir -p "$d/entrada" "$d/resultados" "$d/gnu"
cp "$root"/examples/entrada/* "$d/entrada/"
{ printf 'millis;gramas\r\n'
  awk '{ printf "%d;%.3f\r\n", 73000 + $1 * 1000, $2 / 9.80665 * 1000 + 35 }' \
    "$root/examples/entrada/exemplo_registro.txt" | tr . ,; } >"$d/entrada/exemplo_registro.txt"
printf '%s\r\n' "registro_separador = ponto_e_virgula" "registro_decimal = virgula" \
  "registro_coluna_tempo = 1" "registro_coluna_empuxo = 2" "registro_unidade_tempo = ms" \
  "registro_unidade_empuxo = g" "registro_tara = inicio" "registro_picos = mediana" \
  "relatorio_html = 1" >"$d/entrada/propulsigraf_3p0_opcoes.txt"
(cd "$d" && PATH=/nonexistent "$bin" </dev/null >/dev/null 2>erros.txt) || {
  cat "$d/erros.txt" >&2; echo "FALHA: o registro importado terminou com erro" >&2; exit 1; }
check --page "$d/resultados/exemplo_relatorio.html" --shots "$shots/importado"

# A campaign: the example and the imported record (each writes its page) and
# a folder that is not a working folder (a failed case); campanha.html checked
# against campanha.csv and campanha.txt, its two links to the cases' pages.
mkdir -p "$tmp/vazia"
rc=0
(cd "$tmp" && PATH=/nonexistent "$bin" exemplo importado vazia </dev/null >campanha_saida.txt 2>&1) || rc=$?
if [ "$rc" -ne 1 ]; then
  cat "$tmp/campanha_saida.txt" >&2; echo "FALHA: a campanha terminou com $rc (esperado 1)" >&2; exit 1
fi
node --no-warnings "$here/check_campaign.mjs" --chromium "$chromium" \
  --page "$tmp/campanha/campanha.html" --shots "$shots/campanha" --links 2
echo "página da campanha: $(wc -c <"$tmp/campanha/campanha.html") bytes"

# A campaign of burn rates: the example three times, its throat 7.8, 7.0 and
# 6.4 mm (the same thrust: the reconstructed pressures differ), with its
# grain; campanha.html's propellant section against campanha_propelente.txt.
for k in 1 2 3; do
  d="$tmp/queima$k"
  mkdir -p "$d/entrada" "$d/resultados" "$d/gnu"
  cp "$root"/examples/entrada/* "$d/entrada/"
  dg=$(echo "0.0078 0.0070 0.0064" | cut -d' ' -f$k)
  sed -i "s/^0.0078 /$dg /" "$d/entrada/exemplo_caso.txt"
  printf '%s\r\n' "grao_segmentos = 4" "grao_diametro_externo_mm = 33" "grao_diametro_interno_mm = 12" \
    "grao_comprimento_mm = 55" "grao_faces_inibidas = 0" "propelente_nome = KNSB" \
    >"$d/entrada/propulsigraf_3p0_opcoes.txt"
done
(cd "$tmp" && PATH=/nonexistent "$bin" --campanha propelente queima1 queima2 queima3 </dev/null \
  >propelente_saida.txt 2>&1) || { cat "$tmp/propelente_saida.txt" >&2
  echo "FALHA: a campanha das taxas de queima terminou com erro" >&2; exit 1; }
node --no-warnings "$here/check_propellant.mjs" --chromium "$chromium" \
  --page "$tmp/propelente/campanha.html" --shots "$shots/propelente" --grupos 1

# The hostile-text table.
node --no-warnings "$here/hostile_text.mjs" --bin "$bin" \
  --chromium "$chromium" --shots "$shots"
echo "capturas de tela em $shots"
