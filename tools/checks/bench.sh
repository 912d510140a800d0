# measure an optimized build against its time budgets; a pattern picks some

build release thornvale_bench
build/release/thornvale_bench ${1:+"--benchmark_filter=$1"} || fail "a budget is not met"
