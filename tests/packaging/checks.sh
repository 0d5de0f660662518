# Shared by the packaging check scripts: counts what passed and what failed.
# Usage: source checks.sh
failures=0
passes=0
check() {  # check NAME STATUS
  if [ "$2" = 0 ]; then passes=$((passes + 1)); echo "ok: $1"; else failures=$((failures + 1)); echo "FAIL: $1"; fi
}
