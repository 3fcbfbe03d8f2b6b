# The table of game sounds, shared by tools/sounds/render and tools/sounds/verify. Sourced, not run.
# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source this
#
# assets/sounds/src/sounds.tsv has one sound a line, in tab-separated columns
#   NAME  CLASS  PLAY  SOURCE  OPTIONS  PURPOSE
# NAME is the game's own name (the file is assets/sounds/NAME.ogg), CLASS its length class below,
# PLAY "once" or "loop", SOURCE an ABC tune ("fx.abc:3") or a sox recipe ("fx/pop.sox"), OPTIONS
# key=value words or "-", and PURPOSE what the game plays it for. Runs of tabs count as one, and
# "#" starts a comment.

SOUNDS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
SOUNDS_DIR="${SOUNDS_DIR:-$SOUNDS_ROOT/assets/sounds}"
SOUNDS_SRC="${SOUNDS_SRC:-$SOUNDS_DIR/src}"
SOUNDS_TABLE="${SOUNDS_TABLE:-$SOUNDS_SRC/sounds.tsv}"
SOUNDS_RATE=44100

# Length classes in seconds: short effects, sung phrases and jingles, tool loops, the music.
declare -A SOUNDS_CLASS_MIN=([short]=0.05 [phrase]=0.3 [loop]=2.0 [music]=60)
declare -A SOUNDS_CLASS_MAX=([short]=1.0 [phrase]=2.0 [loop]=4.0 [music]=90)

sounds_fail() {
  echo "$(basename "$0"): $*" >&2
  exit 2
}

# Prints the rows of the table as NAME<TAB>CLASS<TAB>PLAY<TAB>SOURCE<TAB>OPTIONS, checking each.
sounds_rows() {
  local lineno=0 line name class play source options purpose
  declare -A seen=()
  [ -f "$SOUNDS_TABLE" ] || sounds_fail "no sound table at $SOUNDS_TABLE"
  while IFS= read -r line || [ -n "$line" ]; do
    lineno=$((lineno + 1))
    line="${line%%#*}"
    [[ "$line" =~ ^[[:space:]]*$ ]] && continue
    IFS=$'\t' read -r name class play source options purpose <<<"$line"
    local where="$SOUNDS_TABLE:$lineno"
    [ -n "$purpose" ] || sounds_fail "$where: need NAME CLASS PLAY SOURCE OPTIONS PURPOSE"
    [[ "$name" =~ ^[A-Za-z0-9_]+$ ]] || sounds_fail "$where: bad name '$name'"
    [ -n "${SOUNDS_CLASS_MIN[$class]:-}" ] || sounds_fail "$where: unknown class '$class'"
    case "$play" in once | loop) ;; *) sounds_fail "$where: play is 'once' or 'loop', not '$play'" ;; esac
    local looping=once
    [[ "$class" == loop || "$class" == music ]] && looping=loop
    [ "$play" = "$looping" ] || sounds_fail "$where: classes loop and music, and only they, play as a loop"
    [ -z "${seen[$name]:-}" ] || sounds_fail "$where: '$name' is listed twice"
    seen[$name]=1
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$class" "$play" "$source" "$options"
  done <"$SOUNDS_TABLE"
}

# Sets the global associative array OPT from an OPTIONS column ("-" for none).
sounds_options() {
  local word
  OPT=()
  [ "$1" = "-" ] && return 0
  for word in $1; do
    [[ "$word" == *=* ]] || sounds_fail "option '$word' is not key=value"
    OPT[${word%%=*}]="${word#*=}"
  done
}
