# Sourced by every script that runs the Launcher or its tests under Wine.
#
# prepare_wine_prefix makes the Wine prefix $WINEPREFIX (or brings an old one
# up to date) and puts Wine's symbol font "Marlett" into its Fonts folder.
# Wine draws caption buttons, scroll arrows, check marks and drop-down arrows
# as characters of that font; without it they come out as the letters that
# stand for them ("r", "0", "1", "^", "v").
#
# Debian's fonts-wine puts the font in Wine's data folder
# (/usr/share/wine/fonts), but Debian's Wine 8 looks for its own fonts at
# "Z:\usr\share\wine\../fonts\" (WINEDEBUG=+file shows it), a name that
# does not resolve, so it loads none of them, whether the package is
# installed or not. It always reads the prefix's C:\windows\Fonts, so the
# font goes there.
#
# A running wineserver keeps the font list the first program of the prefix
# built (a volatile registry key, HKCU\Software\Wine\Fonts\Cache) for as long
# as it runs, so after adding the font the server is ended: the next program
# starts a new one that reads the folder again.

# Wine takes the system code page and the encoding of Unix file names from
# the Unix locale. Under "C" it cannot even start a program from a folder
# named in Cyrillic or CJK letters; under C.UTF-8 (glibc's own, in Debian's
# libc-bin, so on every Debian machine) the code page is 1252 and such
# names are kept, as on an English Windows with a player's folder named in
# another script (tests/e2e/code_page_folder_e2e_test.cpp).
export LC_ALL=C.UTF-8

wine_symbol_font=/usr/share/wine/fonts/marlett.ttf

# Whether the font is installed and the prefix's Fonts folder lacks it (or
# holds another version of it).
wine_prefix_lacks_symbol_font() {
  [ -f "$wine_symbol_font" ] &&
    ! cmp -s "$wine_symbol_font" "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf"
}

prepare_wine_prefix() {
  wineboot -i >/dev/null 2>&1
  if [ ! -f "$wine_symbol_font" ]; then
    echo "warning: $wine_symbol_font is missing (Debian package fonts-wine);" \
         "Wine will draw caption buttons and scroll arrows as letters" >&2
    return 0
  fi
  wine_prefix_lacks_symbol_font || return 0
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp "$wine_symbol_font" "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf"
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
