# Runs a program only on a processor that has every named feature; exits 77
# (ctest's "skipped") where one is missing, before anything of the program runs.
#   run_if_cpu_has.sh "avx2 fma ..." PROGRAM [ARGS...]
set -u
features=$1
shift
flags=$(grep -m1 '^flags' /proc/cpuinfo 2>/dev/null)
for feature in $features; do
  case " ${flags#*:} " in
    *" $feature "*) ;;
    *) echo "skipped: this processor lacks $feature"; exit 77 ;;
  esac
done
exec "$@"
