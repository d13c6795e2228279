# wait_for SECONDS CONDITION: evaluates CONDITION every 50 ms until it holds (status 0) or
# SECONDS have passed (status 1). Source it.
wait_for() {
  local limit="$1" condition="$2" i
  for i in $(seq 1 $((limit * 20))); do
    eval "$condition" && return 0
    sleep 0.05
  done
  eval "$condition"
}
