#!/usr/bin/env bash
# Testes de ponta a ponta do programa para Windows, rodando sob o wine: o que é
# próprio do Windows (nomes de arquivo, troca do relatório B, onde fica o
# gnuplot, nomes proibidos, console). Uso:
#   tests/windows/end_to_end.sh PROGRAMA.exe PLOTTER_FALSO.exe PASTA_ENTRADA [ZIP]
# PASTA_ENTRADA: as entradas do exemplo (examples/entrada); ZIP: o pacote de
# dist/, que é desempacotado e roda o seu exemplo com rodar_exemplo.bat.
# Variáveis: WINE (padrão wine), WINEPREFIX, WINEDEBUG. O wine pode escrever
# seus próprios avisos na saída de erro: os testes só procuram as linhas do
# programa nela.
set -uo pipefail
exe=$(realpath "$1")
falso=$(realpath "$2")
entrada=$(realpath "$3")
zip=${4:+$(realpath "$4")}
wine=${WINE:-wine}
export DISPLAY=

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhas=0
linhas=()

# Pasta de trabalho nova com o exemplo; $1 = nome da pasta.
prepara() {
  local d="$tmp/$1"
  mkdir -p "$d/resultados" "$d/gnu"
  cp -R "$entrada" "$d/entrada"
  echo "$d"
}
# Troca o valor (o que vem antes de "!") da linha $2 do caso em $1 por $3 (bytes).
item() {
  local f="$1/entrada/exemplo_caso.txt"
  awk -v n="$2" -v v="$3" 'NR == n { sub(/^[^!]*!/, v "   !") } { print }' "$f" >"$f.novo"
  mv "$f.novo" "$f"
}
# O cmd.exe do wine, com a máquina carregada, às vezes não acha um programa que
# existe (medido: cerca de 1 chamada em 1000) e escreve "Can't recognize '...' as
# an internal or external command". com_nova_tentativa ERR COMANDO...: roda o
# COMANDO (que escreve a sua saída de erro em ERR) e, quando o wine escreveu
# isso, uma vez mais; devolve o código do COMANDO.
com_nova_tentativa() {
  local err=$1
  shift
  "$@"
  local rc=$?
  grep -aq "^Can't recognize '" "$err" || return $rc
  echo "   (o cmd.exe do wine não achou um programa que existe: rodando de novo)"
  "$@"
}
# roda DIR [VAR=valor ...]: roda o programa em DIR; saída em DIR.out, DIR.err, DIR.rc.
roda() {
  com_nova_tentativa "$1.err" roda_uma_vez "$@"
  echo $? >"$1.rc"
}
roda_uma_vez() {
  local d=$1
  shift
  rm -f "$d/plotter_calls.txt"
  (cd "$d" && env "$@" "$wine" "$exe" </dev/null >"$d.out" 2>"$d.err")
}
# Linhas do programa na saída de erro (sem CR, sem o ruído do wine).
erros() { tr -d '\r' <"$1.err" | grep -E '^(AVISO|ERRO)' || true; }
utf8() { printf '%s' "$1" | iconv -f WINDOWS-1252 -t UTF-8; }
relatorios() { (cd "$1/resultados" && ls | grep -v '\.png$' | LC_ALL=C sort | tr '\n' '|'); }

falha() {
  echo "   FALHA: $*"
  ok=0
}
confere() { # confere DESCRIÇÃO ESPERADO OBTIDO
  [ "$2" = "$3" ] || falha "$1: esperado [$2], obtido [$3]"
}

# ------------------------------------------------------------------ casos

caso_nomes_com_euro_e_espacos() {
  # Caso e registro com brancos, acentos e caracteres de 0x80..0x9F; um
  # relatório B antigo com o mesmo nome já existe e é substituído.
  local d caso registro
  d=$(prepara nomes)
  caso=$'caso \x80 \x96 \x92teste\x92 a\xE7\xE3o'
  registro=$'registro \x93motor\x94 \x85.txt'
  mv "$d/entrada/exemplo_registro.txt" "$d/entrada/$(utf8 "$registro")"
  item "$d" 1 "'$registro'"
  item "$d" 16 "'$caso'"
  local b="$d/resultados/$(utf8 "$caso")_saida_B.txt"
  printf 'antigo\r\n' >"$b"
  roda "$d"
  confere "código de saída" 0 "$(cat "$d.rc")"
  local c
  c=$(utf8 "$caso")
  confere "relatórios" "${c}_saida_A.txt|${c}_saida_B.txt|${c}_saida_C.txt|${c}_saida_H.txt|" \
    "$(relatorios "$d")"
  confere "linha do Caso no relatório B" "#  Caso   = $caso" "$(sed -n 4p "$b" | tr -d '\r')"
  # Fora a linha do Caso, o relatório B é o de uma rodada com nomes simples.
  local simples
  simples=$(prepara nomes_simples)
  roda "$simples"
  cmp -s <(sed 4d "$b") <(sed 4d "$simples/resultados/exemplo_saida_B.txt") ||
    falha "o relatório B difere do de uma rodada com nomes simples"
}

caso_relatorio_b_existente_sem_parcial() {
  local d
  d=$(prepara existente)
  printf 'antigo\r\n' >"$d/resultados/exemplo_saida_B.txt"
  roda "$d"
  confere "código de saída" 0 "$(cat "$d.rc")"
  confere "relatórios" "exemplo_saida_A.txt|exemplo_saida_B.txt|exemplo_saida_C.txt|exemplo_saida_H.txt|" \
    "$(relatorios "$d")"
  confere "linha 2 do relatório B" "#  Saída do programa PROPULSIGRAF 2.0.6.2, versão de 19 Nov 2012" \
    "$(sed -n 2p "$d/resultados/exemplo_saida_B.txt" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8)"
}

# O plotter falso registra como foi chamado: o cmd.exe passa o comando como
# o programa o escreveu.
plotter_em() { # plotter_em NOME LUGAR_NA_PASTA ESPERADO [VAR=valor]
  local d
  d=$(prepara "$1")
  if [ -n "$2" ]; then
    mkdir -p "$d/$(dirname "$2")"
    cp "$falso" "$d/$2"
  fi
  roda "$d" "${@:4}"
  confere "código de saída" 0 "$(cat "$d.rc")"
  confere "mensagens na saída de erro" "" "$(erros "$d")"
  local esperado="" n
  for n in 9 2 3 4 5 6 7 8; do
    esperado+="$3 ./gnu/propulsigraf_2p0_curva_F-t$n.gnu $(wc -l <"$d/gnu/propulsigraf_2p0_curva_F-t$n.gnu")|"
  done
  confere "chamadas do plotter" "$esperado" "$(tr -d '\r' <"$d/plotter_calls.txt" 2>/dev/null | tr '\n' '|')"
}
caso_plotter_na_pasta_gnuplot() { plotter_em gnuplot_exe gnuplot/GNUPLOT.exe '.\gnuplot\GNUPLOT.exe'; }
caso_plotter_em_gnuplot_bin() { plotter_em gnuplot_bin gnuplot/bin/gnuplot.exe '.\gnuplot\bin\gnuplot.exe'; }
caso_plotter_no_path() {
  mkdir -p "$tmp/path_bin"
  cp "$falso" "$tmp/path_bin/gnuplot.exe"
  plotter_em no_path "" gnuplot "WINEPATH=Z:$(echo "$tmp/path_bin" | tr / '\\')"
}
caso_plotter_ausente() {
  local d
  d=$(prepara sem_plotter)
  roda "$d"
  confere "código de saída" 0 "$(cat "$d.rc")"
  confere "aviso" "AVISO: gnuplot não encontrado (.\gnuplot\GNUPLOT.exe, .\gnuplot\bin\gnuplot.exe ou gnuplot no PATH); os gráficos não serão desenhados." \
    "$(erros "$d")"
  local com
  com=$(prepara com_plotter)
  cp "$falso" "$com/gnuplot/GNUPLOT.exe" 2>/dev/null || { mkdir -p "$com/gnuplot" && cp "$falso" "$com/gnuplot/GNUPLOT.exe"; }
  roda "$com"
  cmp -s "$d.out" "$com.out" || falha "a saída padrão difere da de uma rodada com o plotter"
}

caso_dois_pontos_no_caso() {
  local d
  d=$(prepara dois_pontos)
  item "$d" 16 "'motor:01'"
  roda "$d"
  [ "$(cat "$d.rc")" != 0 ] || falha "o caso foi aceito"
  confere "mensagem" "ERRO: arquivo ./entrada/exemplo_caso.txt: item 16 (Caso) = 'motor:01': o caractere ':' não é permitido em nomes de arquivo neste sistema" \
    "$(erros "$d")"
  confere "arquivos escritos" "" "$(relatorios "$d")"
}

caso_nomes_de_dispositivo() {
  # CON.eng ou NUL.rse iriam para um dispositivo, não para um arquivo; um
  # registro chamado aux.txt seria lido do dispositivo.
  local dispositivo=" é o nome de um dispositivo (CON, PRN, AUX, NUL, COM1 a COM9, LPT1 a LPT9), que não pode ser nome de arquivo neste sistema"
  local linha valor esperado d n=0
  for linha in "16|'con'|item 16 (Caso) = 'con': con" "16|'NUL.x'|item 16 (Caso) = 'NUL.x': NUL" \
    "16|'Com3'|item 16 (Caso) = 'Com3': Com3" "1|'aux.txt'|item 1 (original) = 'aux.txt': aux"; do
    IFS='|' read -r n valor esperado <<<"$linha"
    d=$(prepara "dispositivo_$n${valor//[^a-zA-Z0-9]/_}")
    item "$d" "$n" "$valor"
    roda "$d"
    [ "$(cat "$d.rc")" != 0 ] || falha "$valor foi aceito"
    confere "mensagem de $valor" "ERRO: arquivo ./entrada/exemplo_caso.txt: $esperado$dispositivo" "$(erros "$d")"
    confere "arquivos escritos com $valor" "" "$(relatorios "$d")"
  done
  # Nomes parecidos são nomes de arquivo.
  d=$(prepara dispositivo_com10)
  item "$d" 16 "'COM10'"
  roda "$d"
  confere "código de saída com COM10" 0 "$(cat "$d.rc")"
  confere "relatórios com COM10" "COM10_saida_A.txt|COM10_saida_B.txt|COM10_saida_C.txt|COM10_saida_H.txt|" \
    "$(relatorios "$d")"
}

caso_pasta_resultados_ausente() {
  local d
  d=$(prepara sem_resultados)
  rm -r "$d/resultados"
  roda "$d"
  confere "código de saída" 1 "$(cat "$d.rc")"
  confere "mensagem" "ERRO: arquivo ./resultados/exemplo_saida_H.txt: não foi possível criar o arquivo: a pasta resultados/ não existe; crie a pasta resultados/ dentro da pasta de trabalho, ou use propulsigraf_3p0 --novo PASTA para criar uma pasta de trabalho nova" \
    "$(erros "$d")"
}

caso_arquivo_de_entrada_ausente() {
  local d
  d=$(prepara sem_registro)
  rm "$d/entrada/exemplo_registro.txt"
  roda "$d"
  [ "$(cat "$d.rc")" != 0 ] || falha "terminou com 0"
  local e
  e=$(erros "$d")
  [[ "$e" == "ERRO: arquivo ./entrada/exemplo_registro.txt: "* ]] || falha "mensagem: [$e]"
  [ "$(echo "$e" | wc -l)" = 1 ] || falha "mais de uma linha: [$e]"
}

caso_erro_01_com_entrada_padrao_fechada() {
  local d
  d=$(prepara erro01)
  sed -i '1200s/.*/1.199 NaN\r/' "$d/entrada/exemplo_registro.txt"
  (cd "$d" && "$wine" "$exe" <&- >"$d.out" 2>"$d.err")
  echo $? >"$d.rc"
  confere "código de saída" 2 "$(cat "$d.rc")"
  tr -d '\r' <"$d.out" | grep -qx "ERRO 01- Metodo de calculo da pressao de estagnacao nao convergiu!!" ||
    falha "sem a mensagem ERRO 01 na saída padrão"
  confere "relatórios" "exemplo_saida_C.txt|exemplo_saida_H.txt|" "$(relatorios "$d")"
}

caso_mensagem_legivel_no_console() {
  # Num terminal o wine dá ao programa um console: a mensagem vai como
  # caracteres largos e chega ao terminal com os acentos certos.
  if ! command -v script >/dev/null 2>&1; then
    echo "   (script não existe: console não testado)"
    return
  fi
  local d
  d=$(prepara console)
  rm "$d/entrada/exemplo_registro.txt"
  (cd "$d" && LC_ALL=C.UTF-8 script -qec "'$wine' '$exe'" /dev/null </dev/null >"$d.tty" 2>&1)
  # (UTF-8 escrito byte a byte chegaria como "nÃ£o": o console é de outra página de código)
  grep -aq "ERRO: arquivo ./entrada/exemplo_registro.txt: o arquivo do registro não existe" "$d.tty" ||
    falha "mensagem ilegível no console: $(tr -d '\r' <"$d.tty" | grep -a ERRO | head -c 300)"
}

# exemplo_pelo_bat PACOTE SAÍDA: rodar_exemplo.bat do PACOTE; saída em SAÍDA.out e SAÍDA.err.
exemplo_pelo_bat() {
  (cd "$1" && PROPULSIGRAF_SEM_NAVEGADOR=1 "$wine" cmd /c rodar_exemplo.bat </dev/null \
    >"$2.out" 2>"$2.err")
}
caso_zip_roda_o_exemplo() {
  if [ -z "$zip" ]; then
    echo "   (sem zip)"
    return
  fi
  local d="$tmp/zip"
  mkdir -p "$d"
  (cd "$d" && unzip -q "$zip") || { falha "unzip"; return; }
  local p="$d/propulsigraf_3p0"
  # Sem abrir o navegador (o .bat abre a página no fim).
  com_nova_tentativa "$d.err" exemplo_pelo_bat "$p" "$d"
  confere "código de saída do rodar_exemplo.bat" 0 "$?"
  confere "relatórios" "exemplo_certificacao.txt|exemplo_relatorio.html|exemplo_saida_A.txt|exemplo_saida_B.txt|exemplo_saida_C.txt|exemplo_saida_H.txt|" \
    "$(relatorios "$p/exemplo")"
  grep -q 'id="designacao">I134<' "$p/exemplo/resultados/exemplo_relatorio.html" ||
    falha "a página do exemplo não mostra a designação I134"
}

# -- O arquivo de motor do openMotor (ric_arquivo) numa pasta com acentos e
# brancos e com nome acentuado, em CR LF: a taxa de queima do seu grão é, byte
# a byte, a das mesmas medidas nas chaves grao_*.
caso_arquivo_de_motor_com_acentos() {
  local d k nome
  d=$(prepara "motor ação e brancos")
  k=$(prepara "motor chaves")
  nome=$'motor \xE7\xE3o.ric'
  {
    printf 'data:\r\n  config: {ambPressure: 94000.0}\r\n  grains:\r\n'
    for _ in 1 2 3 4; do
      printf '  - properties: {coreDiameter: 0.012, diameter: 0.033, inhibitedEnds: Neither, length: 0.055}\r\n    type: BATES\r\n'
    done
    printf '  nozzle: {exit: 0.02, throat: 0.0078, efficiency: 1.0}\r\n'
    printf '  propellant:\r\n    density: 1837.0\r\n    name: KNSB\r\n    tabs:\r\n'
    printf '    - {a: 1.0e-05, k: 1.13, m: 39.9, maxPressure: 1.0e+07, minPressure: 0.0, n: 0.42, t: 1600.0}\r\n'
    printf 'type: !!python/object/apply:uilib.fileIO.fileTypes [3]\r\nversion: !!python/tuple [0, 6, 0]\r\n'
  } >"$d/entrada/$(utf8 "$nome")"
  printf "ric_arquivo = '%s'\r\n" "$nome" >"$d/entrada/propulsigraf_3p0_opcoes.txt"
  printf 'grao_segmentos = 4\r\ngrao_diametro_externo_mm = 33\r\ngrao_diametro_interno_mm = 12\r\ngrao_comprimento_mm = 55\r\ngrao_faces_inibidas = 0\r\ngrao_densidade_kg_m3 = 1837\r\n' \
    >"$k/entrada/propulsigraf_3p0_opcoes.txt"
  roda "$d"
  roda "$k"
  confere "código de saída" 0 "$(cat "$d.rc")"
  confere "código de saída com as chaves" 0 "$(cat "$k.rc")"
  confere "avisos e erros" "$(erros "$k")" "$(erros "$d")"
  local f
  for f in exemplo_queima.csv exemplo_queima.txt; do
    cmp -s "$d/resultados/$f" "$k/resultados/$f" || falha "$f difere do das chaves grao_*"
  done
}

# -- Campanha: um caso morto e pastas com acentos e brancos.

# Um registro longo (800 000 pontos a 100 kHz), para que o caso dure o
# bastante para ser morto enquanto roda.
caso_lento() {
  local d
  d=$(prepara "$1")
  awk 'BEGIN { for (i = 0; i < 800000; i++) { t = i / 100000; F = 0; if (t > 0.2 && t < 7.8) F = 150 + 5 * sin(t * 40); printf "%.5f %.4f\r\n", t, F } }' \
    >"$d/entrada/exemplo_registro.txt"
  item "$d" 6 100000
  item "$d" 7 1000000
  echo "$d"
}

caso_campanha_com_acentos_e_brancos() {
  local raiz="$tmp/campanha_nomes" p1 p2
  mkdir -p "$raiz"
  p1="ensaio $(utf8 $'\xE7\xE3o') 1"
  p2="ensaio 2"
  mv "$(prepara campanha_nomes/p1)" "$raiz/$p1"
  mv "$(prepara campanha_nomes/p2)" "$raiz/$p2"
  (cd "$raiz" && "$wine" "$exe" -j 2 --campanha "compara$(utf8 $'\xE7\xE3o')" "$p1" "$p2" \
    </dev/null >"$raiz.out" 2>"$raiz.err")
  confere "código de saída" 0 "$?"
  confere "linhas dos casos" "$p1: 0  It = 354.3149 N.s  classe = I134  tq = 2.646 s|$p2: 0  It = 354.3149 N.s  classe = I134  tq = 2.646 s|" \
    "$(tr -d '\r' <"$raiz.out" | tr '\n' '|')"
  local csv="$raiz/compara$(utf8 $'\xE7\xE3o')/campanha.csv"
  confere "pastas no CSV (Windows-1252)" $'ensaio \xE7\xE3o 1|ensaio 2' \
    "$(sed -n '2,3p' "$csv" 2>/dev/null | cut -d, -f1 | tr '\n' '|' | sed 's/|$//')"
  local simples
  simples=$(prepara campanha_simples)
  roda "$simples"
  cmp -s "$raiz/$p1/resultados/exemplo_saida_A.txt" "$simples/resultados/exemplo_saida_A.txt" ||
    falha "o relatório A do caso difere do de uma execução só"
}

caso_campanha_com_um_caso_morto() {
  local raiz="$tmp/campanha_morto" lento pid i
  mkdir -p "$raiz"
  prepara campanha_morto/a >/dev/null
  caso_lento "campanha_morto/lento_$$" >/dev/null
  prepara campanha_morto/b >/dev/null
  (cd "$raiz" && "$wine" "$exe" -j 3 a "lento_$$" b </dev/null >"$raiz.out" 2>"$raiz.err"
    echo $? >"$raiz.rc") &
  local campanha=$!
  # O processo do caso (o wine o mostra como "Z:\...\propulsigraf_3p0.exe lento_<pid>").
  pid=""
  for ((i = 0; i < 300; i++)); do
    [ -n "$pid" ] && break
    sleep 0.1
    pid=$(ps -eo pid=,stat=,args= | awk -v p="lento_$$" '$2 !~ /Z/ && $3 ~ /propulsigraf_3p0\.exe$/ && $4 == p && NF == 4 { print $1 }')
  done
  if [ -z "$pid" ]; then
    falha "o processo do caso lento não apareceu"
    wait "$campanha"
    return
  fi
  sleep 0.5
  kill -9 $pid
  wait "$campanha"
  confere "código de saída" 3 "$(cat "$raiz.rc")"
  local saida
  saida=$(tr -d '\r' <"$raiz.out")
  [[ "$saida" == *"lento_$$: 3  "* ]] || falha "o caso morto não aparece como morto: [$saida]"
  [[ "$saida" == *"a: 0  It = "* && "$saida" == *"b: 0  It = "* ]] || falha "os outros casos: [$saida]"
  grep -q "^lento_$$,,3," "$raiz/campanha/campanha.csv" || falha "o CSV não lista o caso morto"
}
# --

# O motor do openMotor (.ric) lido de um nome com acentos e brancos numa pasta
# com acentos e brancos, e o motor ensaiado escrito: ASCII, fim de linha LF e,
# com o programa do Linux em PROPULSIGRAF_LINUX_EXE, os mesmos bytes que ele
# escreve, fora os números que vêm do pow e do log da biblioteca de matemática
# (a até 1e-6 deles).
ric_de_entrada() {
  printf '%s\n' "data:" "  config: {ambPressure: 94000.0, mapDim: 750, timestep: 0.03}" "  grains:"
  local i
  for i in 1 2 3 4; do
    printf '%s\n' "  - properties: {coreDiameter: 0.012, diameter: 0.033, inhibitedEnds: Neither, length: 0.055}" \
      "    type: BATES"
  done
  printf '%s\n' "  nozzle: {convAngle: 55.0, divAngle: 15.0, efficiency: 0.95, exit: 0.02, throat: 0.0078," \
    "    throatLength: 0.0}" "  propellant:" "    density: 1837.0" "    name: KNSB $(utf8 $'a\xE7\xE3o')" "    tabs:" \
    "    - {a: 1.0e-05, k: 1.13, m: 39.9, maxPressure: 10000000.0, minPressure: 0.0, n: 0.42, t: 1600.0}" \
    "type: !!python/object/apply:uilib.fileIO.fileTypes [3]" "version: !!python/tuple [0, 6, 0]"
}
caso_ric_em_pasta_com_acentos() {
  local d nome
  d=$(prepara "ric $(utf8 $'\xE7\xE3o \x80') 1")
  nome=$'motor a\xE7\xE3o.ric'
  ric_de_entrada >"$d/entrada/$(utf8 "$nome")"
  printf "ric_arquivo = '%s'\r\nric = 1\r\n" "$nome" >"$d/entrada/propulsigraf_3p0_opcoes.txt"
  roda "$d"
  confere "código de saída" 0 "$(cat "$d.rc")"
  local ric="$d/resultados/exemplo.ric"
  [ -f "$ric" ] || { falha "o .ric não foi escrito: $(erros "$d")"; return; }
  LC_ALL=C grep -q $'\r' "$ric" && falha "o .ric tem CR"
  LC_ALL=C grep -q '[^ -~]' "$ric" && falha "o .ric tem bytes fora do ASCII"
  grep -q "^    name: 'KNSB acao'$" "$ric" || falha "o nome não foi transliterado"
  confere "grãos" 4 "$(grep -c '^    type: BATES$' "$ric")"
  [ -n "${PROPULSIGRAF_LINUX_EXE:-}" ] || return
  local linux
  linux=$(prepara "ric_linux")
  cp "$d/entrada/"* "$linux/entrada/"
  # No Linux o nome do arquivo é o dos bytes do arquivo de opções (Windows-1252).
  mv "$linux/entrada/$(utf8 "$nome")" "$linux/entrada/$nome"
  (cd "$linux" && "$PROPULSIGRAF_LINUX_EXE" </dev/null >/dev/null 2>&1) ||
    { falha "o programa do Linux terminou com erro"; return; }
  awk 'NR == FNR { linha[FNR] = $0; n = FNR; next }
    {
      if (FNR > n) { print "linha a mais: " $0; ruim = 1; next }
      if ($0 == linha[FNR]) next
      split($0, a, ": "); split(linha[FNR], b, ": ")
      if (a[1] == b[1] && a[1] ~ /^ *(- )?(efficiency|exit|a|n|k|m|t)$/ && (a[2] - b[2]) ^ 2 <= (1e-6 * b[2]) ^ 2) next
      print "Windows: " $0 " / Linux: " linha[FNR]; ruim = 1
    }
    END { if (FNR != n) ruim = 1; exit ruim }' "$linux/resultados/exemplo.ric" "$ric" >"$d.dif" ||
    falha "o .ric difere do escrito no Linux: $(head -n 3 "$d.dif" | tr '\n' ' ')"
}
# --

casos=(
  "nomes com €, travessão, aspas curvas e brancos; relatório B antigo:caso_nomes_com_euro_e_espacos"
  "relatório B existente, nada de .parcial:caso_relatorio_b_existente_sem_parcial"
  "plotter em .\\gnuplot\\GNUPLOT.exe:caso_plotter_na_pasta_gnuplot"
  "plotter em .\\gnuplot\\bin\\gnuplot.exe:caso_plotter_em_gnuplot_bin"
  "plotter no PATH:caso_plotter_no_path"
  "sem plotter: um aviso, saída padrão igual:caso_plotter_ausente"
  "':' no Caso é recusado:caso_dois_pontos_no_caso"
  "nomes de dispositivo (con, NUL.x, Com3, aux.txt) recusados, COM10 aceito:caso_nomes_de_dispositivo"
  "pasta resultados/ ausente: diz qual e como criá-la:caso_pasta_resultados_ausente"
  "arquivo de entrada ausente:caso_arquivo_de_entrada_ausente"
  "ERRO 01 com a entrada padrão fechada:caso_erro_01_com_entrada_padrao_fechada"
  "mensagem legível num console:caso_mensagem_legivel_no_console"
  "zip: rodar_exemplo.bat escreve os relatórios e a página:caso_zip_roda_o_exemplo"
  "arquivo de motor do openMotor com acentos, brancos e CR LF:caso_arquivo_de_motor_com_acentos"
  "motor do openMotor numa pasta com acentos e brancos, lido e escrito:caso_ric_em_pasta_com_acentos"
  # -- Campanha
  "campanha: pastas com acentos e brancos:caso_campanha_com_acentos_e_brancos"
  "campanha: um caso morto, os outros terminam:caso_campanha_com_um_caso_morto"
)
for c in "${casos[@]}"; do
  nome=${c%:*}
  funcao=${c##*:}
  ok=1
  t0=$(date +%s)
  $funcao
  t1=$(date +%s)
  if [ "$ok" -eq 1 ]; then
    printf 'ok    %-68s %3ss\n' "$nome" $((t1 - t0))
  else
    printf 'FALHA %-68s %3ss\n' "$nome" $((t1 - t0))
    falhas=$((falhas + 1))
  fi
done
echo "$(( ${#casos[@]} - falhas )) passaram, $falhas falharam"
[ "$falhas" -eq 0 ]
