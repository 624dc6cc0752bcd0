#pragma once

#include <memory>
#include <vector>

// For every point, the edges that end at it: a doubly linked list per point
// through the edges, so that adding and taking out an edge are a step each,
// and a point's edges come latest added first. An edge joins two different
// points. Building keeps it up to date as edges are added and rewritten;
// extraction fills it once.
class EdgesAtPoints {
public:
    // Room for points 0 to points - 1 and edges 0 to edges - 1.
    EdgesAtPoints(int points, int edges);
    void add(int edge, int a, int b);
    void remove(int edge, int a, int b);

    class Iterator {
    public:
        Iterator(const int *next, int link) : next_(next), link_(link) {}
        int operator*() const { return link_ / 2; }
        Iterator &operator++() {
            link_ = next_[link_];
            return *this;
        }
        bool operator!=(const Iterator &other) const { return link_ != other.link_; }

    private:
        const int *next_;
        int link_;
    };
    struct Range {
        Iterator first;
        Iterator begin() const { return first; }
        Iterator end() const { return Iterator(nullptr, -1); }
    };
    // The edges at the point, for a range for: `for (int edge : edgesAt[point])`.
    Range operator[](int point) const { return Range{Iterator(next_.get(), head_[point])}; }

private:
    void link(int link, int point);
    void unlink(int link, int point);

    // Link 2k is edge k's entry in its first point's list, 2k + 1 in its second's.
    std::vector<int> head_;  // per point: its first link, -1 for none
    std::unique_ptr<int[]> next_, previous_;
};
