#!/usr/bin/env bash
# O motor ensaiado (.ric) no openMotor: roda o programa no exemplo e no ensaio
# público HANARO (../shared/real/hanaro-sft) com `ric = 1` e carrega cada
# .ric escrito com ../shared/consumers/openmotor-load (o próprio motorlib do
# openMotor 0.6.0), que deve dar ok=1, nenhuma propriedade ignorada ou
# faltando. No HANARO confere também o impulso (até 2 % do It da saída A), o
# pico de pressão (até 5 % do pico reconstruído) e a massa de propelente (até
# 1 % de M), e mostra as figuras do openMotor ao lado das do programa.
#
#   tests/openmotor/run.sh --bin build/propulsigraf_3p0
#
# Código 3: o leitor do openMotor não existe (a etapa não rodou).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

bin=build/propulsigraf_3p0
while [ $# -gt 0 ]; do
  case $1 in
    --bin) bin=$2; shift 2 ;;
    *) echo "uso: $0 [--bin PROGRAMA]" >&2; exit 2 ;;
  esac
done
leitor=../shared/consumers/openmotor-load
[ -x "$leitor" ] || { echo "AVISO: $leitor não existe" >&2; exit 3; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

tmp=$(mktemp -d)
trap '[ -n "${OPENMOTOR_KEEP:-}" ] || rm -rf "$tmp"' EXIT
falhas=0

# Uma figura "nome = descrição = valor" de um relatório.
figura() { LC_ALL=C sed -n "s/^ *$2 *= .* = *//p" "$1" | tr -d '\r' | head -n 1; }
# A figura NOME da última linha do openmotor-load.
do_openmotor() { printf '%s\n' "$1" | sed -n "s/.* $2=\([^ ]*\).*/\1/p"; }
# |a - b| <= tol * b
perto() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(a != "" && b != "" && d <= t * b) }'; }

# Roda o programa na pasta $1 e carrega resultados/$2.ric; deixa a última
# linha do leitor em $linha.
carregar() {
  local pasta=$1 caso=$2
  if ! (cd "$pasta" && PATH=/nonexistent "$bin" >/dev/null 2>"$pasta/erros.txt"); then
    cat "$pasta/erros.txt" >&2
    echo "FALHA: a execução em $pasta terminou com erro." >&2
    falhas=1
    return 1
  fi
  "$leitor" "$pasta/resultados/$caso.ric" >"$pasta/openmotor.txt" 2>&1 || true
  linha=$(tail -n 1 "$pasta/openmotor.txt")
  if printf '%s\n' "$linha" | grep -q 'ok=1' &&
    [ "$(do_openmotor "$linha" ignored)" = 0 ] && [ "$(do_openmotor "$linha" missing)" = 0 ]; then
    echo "$caso.ric: $linha"
  else
    cat "$pasta/openmotor.txt" >&2
    echo "FALHA: $caso.ric não foi lido inteiro pelo openMotor." >&2
    falhas=1
    return 1
  fi
}

# ---------------------------------------------- exemplo (as opções têm ric = 1)
ex=$tmp/exemplo
mkdir -p "$ex/entrada" "$ex/resultados" "$ex/gnu"
cp examples/entrada/* examples/opcoes/propulsigraf_3p0_opcoes.txt "$ex/entrada/"
carregar "$ex" exemplo || true

# ------------------------------------------------------------------- HANARO
real=../shared/real/hanaro-sft
if [ -f "$real/KNSB_250220_thrust.csv" ]; then
  h=$tmp/hanaro
  mkdir -p "$h/entrada" "$h/resultados" "$h/gnu"
  printf "'caso.txt'\r\n1\r\n0.001\r\n0.05\r\n0.5\r\n" >"$h/entrada/propulsigraf_3p0_dados_geral.txt"
  printf "%s\r\n" "'hanaro.txt'" 0.1 0.5 10.0 4.9963 100 100000 0 0 0 0.020 101325 1 0.040 0 \
    "'hanaro'" "'HANARO KNSB 250220'" >"$h/entrada/caso.txt"
  tail -n +2 "$real/KNSB_250220_thrust.csv" | tr ',' ' ' >"$h/entrada/hanaro.txt"
  printf '%s\r\n' "grao_segmentos = 5" "grao_diametro_externo_mm = 90" \
    "grao_diametro_interno_mm = 30" "grao_comprimento_mm = 104.5" "grao_faces_inibidas = 0" \
    "propelente_nome = 'KNSB (HANARO)'" "ric = 1" >"$h/entrada/propulsigraf_3p0_opcoes.txt"
  if carregar "$h" hanaro; then
    A=$h/resultados/hanaro_saida_A.txt
    It=$(figura "$A" It)
    M=4.9963
    pmax=$(figura "$A" pmax)
    pmed=$(figura "$A" pmed)
    tq=$(figura "$A" tq)
    it=$(do_openmotor "$linha" it)
    pico=$(do_openmotor "$linha" peak_pressure)
    massa=$(do_openmotor "$linha" prop_mass)
    pico_bar=$(awk -v p="$pico" 'BEGIN { print p / 1e5 }')
    echo "HANARO: impulso openMotor $it N.s, programa (It da saída A) $It N.s"
    echo "HANARO: pico de pressão openMotor $pico_bar bar, programa (pmax) $pmax bar"
    echo "HANARO: pressão média openMotor $(awk -v p="$(do_openmotor "$linha" avg_pressure)" 'BEGIN { print p / 1e5 }') bar, programa (pmed) $pmed bar"
    echo "HANARO: tempo de queima openMotor $(do_openmotor "$linha" burn_time) s, programa (tq) $tq s"
    echo "HANARO: massa de propelente openMotor $massa kg, M $M kg"
    perto "$it" "$It" 0.02 || { echo "FALHA: HANARO: impulso do openMotor a mais de 2 % do It" >&2; falhas=1; }
    perto "$pico_bar" "$pmax" 0.05 || { echo "FALHA: HANARO: pico de pressão do openMotor a mais de 5 % do reconstruído" >&2; falhas=1; }
    perto "$massa" "$M" 0.01 || { echo "FALHA: HANARO: massa do openMotor a mais de 1 % de M" >&2; falhas=1; }
  fi
else
  echo "AVISO: $real não existe: o .ric do HANARO não foi conferido." >&2
fi

[ "$falhas" -eq 0 ] || exit 1
echo "openMotor: OK"
