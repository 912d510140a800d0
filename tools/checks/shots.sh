# picture each view and named moment of the journeys (all, or those that match) in build/shots/

build quick
rm -rf build/shots
mkdir -p build/shots
THORNVALE_SHOTS=$PWD/build/shots run_tests quick "${1:-Journey}"
echo "$(find build/shots -name '*.png' | wc -l) pictures in build/shots/"
find build/shots -name '*.txt' -exec grep -H . {} +
opening=$(find build/shots -name '*.opening' -printf '%f\n' | sed 's/\.opening$//' | sort | xargs)
[[ -z $opening ]] || echo "pictured only while opening, which no journey waited out: $opening"
