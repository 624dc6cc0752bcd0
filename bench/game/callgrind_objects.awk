# Sums a callgrind output file's own (exclusive) instruction counts by the
# object they ran in: the game, Mesa, SDL, libc... Names are compressed in
# the file: "ob=(3) /path" names object 3, a later "ob=(3)" refers to it;
# "cob=" and "cfn=" name into the same tables. The cost line after "calls="
# is the callee's inclusive cost and belongs to the callee, so it is skipped.
function named(field,    id, rest) {
    if (match(field, /^\([0-9]+\)/)) {
        id = substr(field, 2, RLENGTH - 2)
        rest = substr(field, RLENGTH + 2)
        if (rest != "") table[id] = rest
        return table[id]
    }
    return field
}
/^ob=/  { ob = named(substr($0, 4)); next }
/^cob=/ { named(substr($0, 5)); next }
/^calls=/ { skip = 1; next }
/^[0-9+*-]/ {
    if (skip) { skip = 0; next }
    cost[ob] += $2
    total += $2
    next
}
END {
    for (o in cost) printf "%15.0f %6.2f%%  %s\n", cost[o] / frames, 100 * cost[o] / total, o | "sort -rn"
    close("sort -rn")
    printf "%15.0f %6.2f%%  all\n", total / frames, 100
}
