# Reads "name value" lines from several runs; prints each name once, in the
# order first seen, with the median, the lowest and the highest value.
{
    if (!($1 in n)) order[++names] = $1
    v[$1, ++n[$1]] = $2
}
END {
    for (k = 1; k <= names; ++k) {
        name = order[k]
        m = n[name]
        for (i = 1; i <= m; ++i) s[i] = v[name, i] + 0
        for (i = 2; i <= m; ++i)  # insertion sort: a handful of runs
            for (j = i; j > 1 && s[j - 1] > s[j]; --j) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
        median = m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2
        printf "%-36s median %9.2f  min %9.2f  max %9.2f  (%d runs)\n", name, median, s[1], s[m], m
    }
}
