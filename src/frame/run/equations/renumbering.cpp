/*
 * Looks for a node order that keeps neighbouring nodes close together, which keeps the skyline
 * low. The elements are turned into neighbour lists, and a breadth-first search is run from each
 * node in turn. Each search is given the best band so far and gives up once it can't beat it.
 */
#include "frame/run/equations/renumbering.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace tirn {
namespace {

constexpr int max_edges = 700;
constexpr int edges_per_panel = 4;

/// By node, in the order of the elements.
using Neighbours = Numbered<std::vector<int>>;

struct BandedOrder {
    NodeOrder order;
    int band = 0;  // the greatest distance between the places of two neighbours
};

// Two elements between the same nodes list each other's neighbour twice, which does no harm
// because a node is placed once.
Neighbours neighbours_in(const Frame& frame) {
    Neighbours neighbours(frame.node_count());
    const auto add_edge = [&](int one, int other) {
        neighbours[one].push_back(other);
        neighbours[other].push_back(one);
    };
    for (const Member& member : frame.members) {
        add_edge(member.node_i, member.node_j);
    }
    for (const Panel& panel : frame.panels) {
        const auto [is, id, js, jd] = panel.corners;
        add_edge(is, id);
        add_edge(js, jd);
        add_edge(is, js);
        add_edge(id, jd);
    }
    return neighbours;
}

// Each edge is listed at both ends, so the end with the lower number yields the positive
// difference.
int given_band(const Neighbours& neighbours) {
    int band = 0;
    for (const int node : neighbours.numbers()) {
        for (const int neighbour : neighbours[node]) {
            band = std::max(band, neighbour - node);
        }
    }
    return band;
}

/// Nothing as soon as its band reaches `band_to_beat`.
std::optional<BandedOrder> breadth_first(const Neighbours& neighbours, int start,
                                         int band_to_beat) {
    NodeOrder order;
    order.reserve(neighbours.size());
    Numbered<bool> reached(neighbours.size());
    const auto reach = [&](int node) {
        if (!reached[node]) {
            reached[node] = true;
            order.push_back(node);
        }
    };

    reach(start);
    // Starting from 1 means that a given order with a band of 1 or less is never replaced.
    int band = 1;
    // `order` is also the queue: its nodes are expanded by place while new ones are appended.
    for (const int place : neighbours.numbers()) {
        for (int node = 1; order.size() < place; ++node) {
            reach(node);
        }
        for (const int neighbour : neighbours[order[place]]) {
            reach(neighbour);
        }
        // The node appended last is the farthest neighbour of this place. If none was appended,
        // the difference is smaller than one already counted. Edges 1-3 and 3-2 have a given band
        // of 2, but from node 1 the order 1, 3, 2 has a band of 1.
        band = std::max(band, order.size() - place);
        if (band >= band_to_beat) {
            return std::nullopt;
        }
    }
    return BandedOrder{std::move(order), band};
}

}  // namespace

NodeOrder given_order(const Frame& frame) {
    NodeOrder order(frame.node_count());
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// The inverse of the order: 3, 1, 2 gives the places 2, 3, 1.
Numbered<int> places_in(const NodeOrder& order) {
    Numbered<int> places(order.size());
    for (const int place : order.numbers()) {
        places[order[place]] = place;
    }
    return places;
}

bool is_to_be_renumbered(const Frame& frame) {
    return frame.calc_options.renumber_nodes &&
           frame.member_count() + edges_per_panel * frame.panel_count() <= max_edges;
}

NodeOrder renumber_nodes(const Frame& frame) {
    const Neighbours neighbours = neighbours_in(frame);
    BandedOrder best{given_order(frame), given_band(neighbours)};
    for (const int start : frame.nodes.numbers()) {
        if (auto narrower = breadth_first(neighbours, start, best.band)) {
            best = std::move(*narrower);
        }
    }
    return best.order;
}

}  // namespace tirn
