@echo off
rem Roda o PROPULSIGRAF 3.0 no caso de exemplo da pasta exemplo\, mostra
rem onde ficaram os resultados e abre o relatório como página web no navegador
rem (PROPULSIGRAF_SEM_NAVEGADOR definida: não abre, como nos testes).
setlocal
cd /d "%~dp0exemplo"
"%~dp0propulsigraf_3p0.exe"
set codigo=%errorlevel%
echo.
if "%codigo%"=="0" (
  echo Terminou sem erros. Resultados em %~dp0exemplo\resultados\
  if exist "%~dp0exemplo\resultados\exemplo_relatorio.html" if not defined PROPULSIGRAF_SEM_NAVEGADOR (
    echo Abrindo o relatorio no navegador: exemplo\resultados\exemplo_relatorio.html
    start "" "%~dp0exemplo\resultados\exemplo_relatorio.html"
  )
) else (
  echo Terminou com o codigo de saida %codigo% ^(veja LEIA-ME.txt^).
)
pause
exit /b %codigo%
