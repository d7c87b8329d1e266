@echo off
rem Roda o PROPULSIGRAF 3.0 no caso de exemplo da pasta exemplo\ e mostra
rem onde ficaram os resultados.
setlocal
cd /d "%~dp0exemplo"
"%~dp0propulsigraf_3p0.exe"
set codigo=%errorlevel%
echo.
if "%codigo%"=="0" (
  echo Terminou sem erros. Resultados em %~dp0exemplo\resultados\
) else (
  echo Terminou com o codigo de saida %codigo% ^(veja LEIA-ME.txt^).
)
pause
exit /b %codigo%
