#!/usr/bin/env bash
# O programa para Windows: compila com o MinGW-w64 (compilação cruzada, um
# .exe estático em build-windows/), monta dist/propulsigraf_3p0-windows.zip e
# roda sob o wine os testes unitários que não iniciam o programa, os casos de
# conformidade (com as tolerâncias da matemática do Windows) e os testes de
# ponta a ponta do que é próprio do Windows (tests/windows/end_to_end.sh).
#
# Instala o que falta (como root, com apt-get): g++-mingw-w64-x86-64-posix,
# wine, zip/unzip, python3 e as fontes do googletest. Sem root e sem as ferramentas,
# diz o que instalar e termina com o código 3 ("não rodou"); uma falha de
# compilação ou de teste termina com 1.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
raiz=$(pwd)
jobs=$(nproc)
inicio=$(date +%s)
passo() { echo; echo "== [windows.sh $(($(date +%s) - inicio))s] $*"; }

# ---------------------------------------------------------------- ferramentas
gtest_src=/usr/src/googletest
acha_wine() {
  local w
  for w in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$w" >/dev/null 2>&1; then command -v "$w"; return 0; fi
  done
  return 1
}
faltando() {
  local f=()
  command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || f+=(g++-mingw-w64-x86-64-posix)
  acha_wine >/dev/null || f+=(wine wine64)
  command -v zip >/dev/null 2>&1 || f+=(zip)
  command -v unzip >/dev/null 2>&1 || f+=(unzip)
  [ -f "$gtest_src/CMakeLists.txt" ] || f+=(googletest)
  command -v script >/dev/null 2>&1 || f+=(bsdutils)
  command -v python3 >/dev/null 2>&1 || f+=(python3)
  command -v iconv >/dev/null 2>&1 || f+=(libc-bin)
  echo "${f[@]}"
}
falta=$(faltando)
if [ -n "$falta" ]; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    passo "Instalando: $falta"
    export DEBIAN_FRONTEND=noninteractive
    # shellcheck disable=SC2086
    { apt-get update -q && apt-get install -y -q --no-install-recommends $falta; } ||
      echo "AVISO: apt-get não conseguiu instalar: $falta" >&2
  fi
  falta=$(faltando)
  if [ -n "$falta" ]; then
    echo "windows.sh: NÃO RODOU - faltam ferramentas. Instale (Debian/Ubuntu):" >&2
    echo "    sudo apt-get install --no-install-recommends $falta" >&2
    exit 3
  fi
fi
wine=$(acha_wine)
for f in cmake python3 iconv; do
  command -v "$f" >/dev/null 2>&1 || { echo "windows.sh: NÃO RODOU - falta $f" >&2; exit 3; }
done

# ------------------------------------------------------------ build cruzado
bw=build-windows
passo "Build cruzado para Windows ($bw/, MinGW-w64, Release, estático)"
cmake -S . -B "$bw" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DPROPULSIGRAF_BENCH=OFF -DPROPULSIGRAF_GTEST_SOURCE="$gtest_src" \
  >"$bw.cmake.log" 2>&1 || { cat "$bw.cmake.log" >&2; exit 1; }
cmake --build "$bw" -j"$jobs"
exe=$bw/propulsigraf_3p0.exe

# Só DLLs do próprio Windows: nada do runtime do MinGW.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }' | sort -u)
echo "DLLs importadas: $(echo $dlls)"
for d in $dlls; do
  case "${d,,}" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | shell32.dll | ws2_32.dll | ntdll.dll) ;;
    *)
      echo "FALHA: $exe depende de $d (não é estático)" >&2
      exit 1
      ;;
  esac
done

# ----------------------------------------------------------------- pacote
passo "Pacote dist/propulsigraf_3p0-windows.zip"
pac=$bw/pacote/propulsigraf_3p0
rm -rf "$bw/pacote"
mkdir -p "$pac/exemplo/resultados" "$pac/exemplo/gnu" dist
cp "$exe" "$pac/"
cp -R examples/entrada "$pac/exemplo/entrada"
# Textos do pacote: Windows-1252 com CR LF (no repositório: UTF-8 com LF).
for t in LEIA-ME.txt rodar_exemplo.bat; do
  iconv -f UTF-8 -t WINDOWS-1252 "windows/$t" | sed 's/$/\r/' >"$pac/$t"
done
# (relatório como página web) O exemplo do pacote liga a página e o
# rodar_exemplo.bat a abre no navegador.
iconv -f UTF-8 -t WINDOWS-1252 windows/propulsigraf_3p0_opcoes.txt | sed 's/$/\r/' \
  >"$pac/exemplo/entrada/propulsigraf_3p0_opcoes.txt"
rm -f dist/propulsigraf_3p0-windows.zip
(cd "$bw/pacote" && zip -q -X -r "$raiz/dist/propulsigraf_3p0-windows.zip" propulsigraf_3p0)
unzip -l dist/propulsigraf_3p0-windows.zip | sed -n '4,$p' | grep -v ' exemplo/entrada/.' || true

# ------------------------------------------------------------------ wine
export WINEPREFIX="$raiz/$bw/wineprefix" WINEDEBUG=-all DISPLAY= WINE="$wine"
# Sem janelas: nada de perguntar pelo Mono e pelo Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  passo "Criando o prefixo do wine ($WINEPREFIX)"
  "$wine" wineboot --init >/dev/null 2>&1 || true
fi
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT

falhas=()
passo "Testes unitários sob o wine ($bw/tests/propulsigraf_tests.exe)"
if ! "$wine" "$bw/tests/propulsigraf_tests.exe" --gtest_brief=1; then falhas+=("testes unitários"); fi

conf=../shared/conformance/check
if [ -f "$conf" ]; then
  passo "Casos de conformidade sob o wine (--rel-tol 1e-6 --abs-tol 1e-6 --ignore-steps)"
  envelope="$raiz/$bw/propulsigraf_3p0_wine.sh"
  printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$raiz/$exe" >"$envelope"
  chmod +x "$envelope"
  if [ -x "$conf" ]; then rodar=("$conf"); else rodar=(python3 "$conf"); fi
  if ! "${rodar[@]}" --bin "$envelope" --rel-tol 1e-6 --abs-tol 1e-6 --ignore-steps; then
    falhas+=("conformidade")
  fi
else
  passo "Casos de conformidade: $conf não existe; pulando."
fi

passo "Ponta a ponta no Windows (tests/windows/end_to_end.sh)"
# O programa do Linux, quando foi compilado, para comparar os bytes do .ric.
[ -x build/propulsigraf_3p0 ] && export PROPULSIGRAF_LINUX_EXE="$raiz/build/propulsigraf_3p0"
if ! tests/windows/end_to_end.sh "$exe" "$bw/tests/propulsigraf_fake_plotter.exe" examples/entrada \
  dist/propulsigraf_3p0-windows.zip; then
  falhas+=("ponta a ponta")
fi

echo
if [ "${#falhas[@]}" -ne 0 ]; then
  echo "windows.sh: FALHA em: ${falhas[*]} ($(($(date +%s) - inicio)) s)" >&2
  exit 1
fi
echo "windows.sh: OK - exe, zip e testes sob o wine em $(($(date +%s) - inicio)) s."
