@echo off
rem run-tests.cmd: runs every test program of the Tarvo Demo Launcher's test
rem kit, one at a time, and writes the report into the folder "report"
rem beside this file: report.txt (the system, each program's result, the
rem tests it skipped or failed, and a last line "N passed, N failed"), and
rem each program's output (.log) and GoogleTest XML (.xml).
rem
rem Needs no administrator and installs nothing. The registry keys the
rem tests change and the system colours (the high-contrast test sets them
rem for the whole session) are kept at the start and put back at the end (a
rem run that was stopped puts them back at the start of the next one); the
rem files the tests make go into folders of the kit, removed at the end.
rem
rem   run-tests.cmd            waits for a key at the end (for a double click)
rem   run-tests.cmd nopause    ends at once; exit code 1 when a test failed
setlocal EnableExtensions
set "KIT=%~dp0"
set "REPORT=%KIT%report"
set "LOG=%KIT%report\report.txt"
set "SCRATCH=%KIT%scratch"
set "HELPERS=%KIT%tests\kit"
set "KEPT=%KIT%settings-kept-during-tests.bin"
set PASSED=0
set FAILED=0
set STATUS=0

if exist "%REPORT%" rd /s /q "%REPORT%"
md "%REPORT%"
>"%LOG%" echo Tarvo Demo Launcher test kit report
>>"%LOG%" echo Started: %DATE% %TIME%
for /f "delims=" %%v in ('ver') do >>"%LOG%" echo System: %%v
"%HELPERS%\kitinfo.exe" >>"%LOG%"
>>"%LOG%" echo Kit folder: %KIT%
type "%LOG%"

if exist "%KEPT%" call :put_back_settings
if exist "%KEPT%" goto settings_not_kept
"%HELPERS%\kitsettings.exe" save "%KEPT%" colours "HKLM\Software\Corvath Productions" "HKLM\Software\Tarvo Store Test" "HKCU\Software\Tarvo Tests" >>"%LOG%"
if errorlevel 1 goto settings_not_kept

if exist "%SCRATCH%" rd /s /q "%SCRATCH%"
md "%SCRATCH%"
pushd "%SCRATCH%"
for /f "usebackq delims=" %%t in ("%HELPERS%\tests.txt") do call :run_test "%%t"
popd
rd /s /q "%SCRATCH%"
if exist "%KIT%e2e-folders" rd /s /q "%KIT%e2e-folders"
call :put_back_settings

>>"%LOG%" echo Finished: %DATE% %TIME%
>>"%LOG%" echo %PASSED% passed, %FAILED% failed
echo.
echo %PASSED% passed, %FAILED% failed
echo The report is in %REPORT%
if not "%FAILED%"=="0" set STATUS=1
goto end

:settings_not_kept
>>"%LOG%" echo The registry keys the tests change could not be kept, so no test was run.
>>"%LOG%" echo 0 passed, 1 failed
type "%LOG%"
set STATUS=1
goto end

:end
if /i not "%~1"=="nopause" pause
exit /b %STATUS%

rem Runs one test program (its place in the kit is %1) and notes the result.
:run_test
set "NAME=%~n1"
echo Running %NAME% ...
rem Its scratch files go to the kit's own folder, not the account's (for
rem the program alone: Wine's command interpreter keeps its pipes there).
setlocal
set "TEMP=%SCRATCH%"
set "TMP=%SCRATCH%"
"%KIT%%~1" --gtest_color=no "--gtest_output=xml:%REPORT%\%NAME%.xml" >"%REPORT%\%NAME%.log" 2>&1
set "CODE=%ERRORLEVEL%"
endlocal & set "CODE=%CODE%"
if "%CODE%"=="0" (
  set /a PASSED+=1
  >>"%LOG%" echo PASS  %NAME%
  echo PASS  %NAME%
) else (
  set /a FAILED+=1
  >>"%LOG%" echo FAIL  %NAME%  [exit code %CODE%, see %NAME%.log]
  echo FAIL  %NAME%  [exit code %CODE%, see %NAME%.log]
)
rem The tests it skipped or failed, each once (the lines with the time);
rem why is told in its .log.
type "%REPORT%\%NAME%.log" | find "[  SKIPPED ]" | find " ms)" >>"%LOG%"
type "%REPORT%\%NAME%.log" | find "[  FAILED  ]" | find " ms)" >>"%LOG%"
goto :eof

rem Puts back the registry keys and colours kept at the start; the kept copy stays
rem when that fails. (No block here: the kit's path may hold parentheses.)
:put_back_settings
"%HELPERS%\kitsettings.exe" restore "%KEPT%" >>"%LOG%"
if not errorlevel 1 goto settings_put_back
>>"%LOG%" echo WARNING: the registry keys above could not all be put back; they are kept in %KEPT%
echo WARNING: the registry keys could not all be put back, see the report
set STATUS=2
goto :eof
:settings_put_back
del "%KEPT%"
goto :eof
