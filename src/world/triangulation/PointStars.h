#pragma once

#include <memory>
#include <vector>

// For every point, the edges that end at it now, kept up to date as edges
// are added and rewritten: a doubly linked list per point through the edge
// slots, so that adding and taking out are constant time.
class PointStars {
public:
    PointStars(int points, int edges);
    void add(int edge, int a, int b);
    void remove(int edge, int a, int b);

    template <class Visit>
    void forEach(int point, Visit visit) const {
        for (int link = head_[point]; link != -1; link = next_[link]) visit(link / 2);
    }

private:
    void link(int link, int point);
    void unlink(int link, int point);

    // Link 2k is edge k's place in its first point's list, 2k + 1 in its second's.
    std::vector<int> head_;
    std::unique_ptr<int[]> next_, previous_;
};
