#!/usr/bin/env bash
# Signs a release as a publisher does, with a throwaway certificate made
# here and a time stamp server of its own, and checks what comes out: every
# program and module carries a time-stamped SHA-256 Authenticode signature
# that osslsigncode verifies; without its
# signature each is again the built, unsigned file byte for byte; the
# readme is untouched, SHA256SUMS is right for the signed files; the key's
# password shows up in no output; the signed Launcher still starts under
# Wine and starts the game. A signing set-up that cannot sign fails the
# release and leaves no ZIP behind.
# Needs openssl, osslsigncode, python3, unzip and Wine (and an X display
# for Wine).
# Usage: check_signed_release.sh BUILD_DIR SOURCE_DIR WORK_DIR ZIP_NAME
set -euo pipefail
build="$1" source="$2" work="$3" name="$4"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
unset TARVO_SIGN_CERT TARVO_SIGN_KEY TARVO_SIGN_PASSWORD_FILE TARVO_SIGN_TIMESTAMP_URL
status=0
fail() { echo "FAIL: $*"; status=1; }

# A self-signed code signing certificate, its key kept under a password
# that lies in a file of its own, as a publisher's would.
openssl rand -hex 16 >password.txt
password=$(cat password.txt)
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Throwaway Tarvo Test Publisher" \
  -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" \
  -passout file:password.txt -keyout key.pem -out cert.pem 2>openssl.log ||
  { cat openssl.log; echo "FAIL: no certificate made"; exit 1; }

# The time stamp server, on a port of 127.0.0.1, with a certificate of its
# own.
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -subj "/CN=Throwaway Tarvo Test Time Stamps" \
  -addext "extendedKeyUsage=critical,timeStamping" -addext "keyUsage=critical,digitalSignature" \
  -keyout tsa-key.pem -out tsa-cert.pem 2>>openssl.log || { cat openssl.log; echo "FAIL: no certificate made"; exit 1; }
python3 "$source/tests/release/time_stamp_server.py" tsa-cert.pem tsa-key.pem "$work" tsa-port 2>tsa.log &
tsa_server=$!
trap 'kill "$tsa_server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -f tsa-port ] && break; sleep 0.1; done
[ -f tsa-port ] || { cat tsa.log; echo "FAIL: the time stamp server did not start"; exit 1; }
time_stamps="http://127.0.0.1:$(cat tsa-port)/"

# make_release OUT_DIR [cpack -D ...]: the package target's CPack run.
make_release() {
  local out="$1"
  shift
  cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$out" "$@" >"$out.log" 2>&1
}

# The set-up from the environment.
if ! TARVO_SIGN_CERT="$work/cert.pem" TARVO_SIGN_KEY="$work/key.pem" TARVO_SIGN_PASSWORD_FILE="$work/password.txt" \
     TARVO_SIGN_TIMESTAMP_URL="$time_stamps" make_release "$work/signed"; then
  cat "$work/signed.log"
  echo "FAIL: the release could not be signed"
  exit 1
fi
grep -F "Signed" "$work/signed.log"
mkdir unpacked
(cd unpacked && unzip -q "$work/signed/$name")
# Every program and module the release holds, whatever it is called.
mapfile -t programs < <(unzip -Z1 "$work/signed/$name" | grep -iE '\.(exe|dll|ren)$')
[[ " ${programs[*]} " == *" TARVODEM.EXE "* ]] || fail "the release holds no TARVODEM.EXE: ${programs[*]}"

for program in "${programs[@]}"; do
  before=$status status=0
  if ! osslsigncode verify -CAfile cert.pem -TSA-CAfile tsa-cert.pem -in "unpacked/$program" >"verify-$program.log" 2>&1; then
    cat "verify-$program.log"
    fail "$program: the signature does not verify"
    continue
  fi
  grep -q "^Message digest algorithm *: SHA256" "verify-$program.log" ||
    fail "$program: the file digest is not SHA-256 ($(grep -m1 'Message digest algorithm' "verify-$program.log"))"
  grep -q "^Number of verified signatures: 1$" "verify-$program.log" || fail "$program: not exactly one signature"
  grep -q "Subject: /CN=Throwaway Tarvo Test Publisher" "verify-$program.log" || fail "$program: signed by someone else"
  grep -q "^Timestamp Server Signature verification: ok" "verify-$program.log" ||
    fail "$program: no time stamp that verifies"
  osslsigncode remove-signature -in "unpacked/$program" -out "unsigned-$program" >/dev/null 2>&1 ||
    fail "$program: the signature cannot be removed"
  cmp "unsigned-$program" "$build/game/$program" ||
    fail "$program without its signature differs from the built, unsigned one"
  [ "$status" = 0 ] &&
    echo "PASS: $program verifies (SHA-256, time-stamped) and without its signature is the built file"
  [ "$before" = 0 ] || status=$before
done
cmp unpacked/README.TXT "$build/generated/README.TXT" || fail "README.TXT was changed"
bash "$source/release/check_release_sums.sh" "$work/signed" "$name" "$work/unpacked" || status=1
if grep -rqF "$password" "$work"/*.log; then
  fail "the key's password shows in the output:"
  grep -rlF "$password" "$work"/*.log
fi

# The settings of the build's cache (CPACK_TARVO_SIGN_*) come before the
# environment's.
if TARVO_SIGN_CERT="$work/cert.pem" TARVO_SIGN_KEY="$work/no such key.pem" \
   make_release "$work/from-cache" -D "CPACK_TARVO_SIGN_CERT=$work/cert.pem" -D "CPACK_TARVO_SIGN_KEY=$work/key.pem" \
     -D "CPACK_TARVO_SIGN_PASSWORD_FILE=$work/password.txt" &&
   unzip -q -o "$work/from-cache/$name" TARVODEM.EXE -d from-cache-unpacked &&
   osslsigncode verify -CAfile cert.pem -in from-cache-unpacked/TARVODEM.EXE >/dev/null 2>&1; then
  echo "PASS: the build's settings sign the release, before the environment's"
else
  cat "$work/from-cache.log"
  fail "the build's signing settings did not sign the release"
fi

# Set-ups that cannot sign fail the release, and leave neither a ZIP nor
# sums, not even those of an earlier run in the same folder.
printf 'not the password\n' >wrong-password.txt
bad_setup() {
  case "$1" in
    "a wrong password")
      export TARVO_SIGN_CERT="$work/cert.pem" TARVO_SIGN_KEY="$work/key.pem"
      export TARVO_SIGN_PASSWORD_FILE="$work/wrong-password.txt" ;;
    "a certificate without a key") export TARVO_SIGN_CERT="$work/cert.pem" ;;
    "a key file that is missing") export TARVO_SIGN_CERT="$work/cert.pem" TARVO_SIGN_KEY="$work/missing.pem" ;;
    "a time stamp server that does not answer")
      export TARVO_SIGN_CERT="$work/cert.pem" TARVO_SIGN_KEY="$work/key.pem"
      export TARVO_SIGN_PASSWORD_FILE="$work/password.txt" TARVO_SIGN_TIMESTAMP_URL="http://127.0.0.1:1/" ;;
  esac
}
for what in "a wrong password" "a certificate without a key" "a key file that is missing" \
            "a time stamp server that does not answer"; do
  out="$work/bad"
  rm -rf "$out" && mkdir -p "$out"
  cp "$work/signed/$name" "$work/signed/SHA256SUMS" "$out/"
  if (bad_setup "$what" && make_release "$out"); then
    fail "with $what the release was made"
  elif [ -e "$out/$name" ] || [ -e "$out/SHA256SUMS" ]; then
    fail "with $what the release failed but left $(cd "$out" && ls "$name" SHA256SUMS 2>/dev/null | xargs)"
  else
    echo "PASS: with $what the release fails and leaves no ZIP: $(grep -m1 -E 'Signing' "$out.log" | sed 's/^CMake Error.*: //')"
  fi
done

# The signed Launcher in a game folder of its own, under Wine in a prefix
# of its own: marked as run before (no detail level to ask), "-GOGAME"
# starts the stand-in game at once, which writes its command line down.
game="$work/game"
mkdir -p "$game"
cp unpacked/*.EXE unpacked/*.REN "$build/game/CLIENT.EXE" "$build/game/tarvodem.rez" "$game/"
sed 's/^"NumRuns" .*/"NumRuns" "1"/' "$build/game/autoexec.cfg" >"$game/autoexec.cfg"
export WINEPREFIX="$work/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wine reg add 'HKLM\Software\Corvath Productions\Tarvo Demo\1.0' /v "Num Launcher Runs" /t REG_DWORD /d 1 /f \
  >/dev/null 2>&1
code=0
(cd "$game" && TARVO_CLIENT_SILENT=1 timeout 120 wine TARVODEM.EXE -GOGAME >"$work/wine.log" 2>&1) || code=$?
wineserver -w 2>/dev/null || true
# The Launcher ends with 1 after it has started the game.
if [ "$code" = 1 ] && grep -q '^CLIENT.EXE .* -GOGAME' "$game/client_log.txt" 2>/dev/null; then
  echo "PASS: the signed Launcher started under Wine (exit code $code) and started the game: $(head -1 "$game/client_log.txt")"
else
  fail "the signed Launcher did not start the game under Wine (exit code $code)"
  tail -20 "$work/wine.log"
fi
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
exit $status
