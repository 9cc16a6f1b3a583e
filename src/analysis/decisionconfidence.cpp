#include "decisionconfidence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int MinImportance = 1;
constexpr int MaxImportance = 5;
constexpr int MinRating = -5;
constexpr int MaxRating = 5;

// The values a judgement takes in its variations: low, low + 1, ... (two at
// an end of the range, three elsewhere), each with the same probability.
struct Choices
{
    int low = 0;
    int count = 1;
};

Choices choicesAround(int value, int min, int max)
{
    value = std::clamp(value, min, max);
    const int low = std::max(min, value - 1);
    return {low, std::min(max, value + 1) - low + 1};
}

// The decision as its judgements' choices, in flat arrays.
struct Judgements
{
    int criteria = 0;
    int options = 0;
    std::vector<Choices> importances; // per criterion
    std::vector<Choices> ratings; // [criterion * options + option]

    const Choices &rating(int criterion, int option) const { return ratings[criterion * options + option]; }
};

Judgements judgementsOf(const DecisionSnapshot &snapshot)
{
    Judgements j;
    j.criteria = snapshot.criteria.size();
    j.options = snapshot.options.size();
    for (int c = 0; c < j.criteria; ++c) {
        j.importances.push_back(
                choicesAround(snapshot.criteria.at(c).importance, MinImportance, MaxImportance));
        for (int o = 0; o < j.options; ++o)
            j.ratings.push_back(choicesAround(snapshot.rating(c, o), MinRating, MaxRating));
    }
    return j;
}

bool cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// --- Exact: every importance combination, and for each the ratings in closed form.
//
// Given the importances, the options' scores are independent, each a sum of
// independent small variables, so each has a distribution computed by
// convolution. Option j's expected share of the win is then the sum over
// scores s of P(S_j = s) E[1/(1 + T) ; every other score <= s], T being the
// number of others that reach s too. Since 1/(1 + T) is the integral of u^T
// over [0, 1], that expectation is the integral over u of the product, over
// the other options l, of P(S_l < s) + P(S_l = s) u: a polynomial of degree
// below the number of options, which Gauss-Legendre quadrature with half as
// many nodes integrates exactly.

struct Distribution
{
    int low = 0; // the lowest score with a probability
    std::vector<double> p; // p[i] is the probability of score low + i

    int high() const { return low + int(p.size()) - 1; }
};

// Gauss-Legendre nodes and weights on [0, 1], exact for polynomials of
// degree below twice their number.
struct Quadrature
{
    std::vector<double> nodes;
    std::vector<double> weights;
};

Quadrature gaussLegendre(int count)
{
    Quadrature q;
    q.nodes.resize(count);
    q.weights.resize(count);
    const double pi = std::acos(-1.0);
    for (int i = 0; i < (count + 1) / 2; ++i) {
        double z = std::cos(pi * (i + 0.75) / (count + 0.5));
        double derivative = 1;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p1 = 1;
            double p2 = 0;
            for (int k = 1; k <= count; ++k) {
                const double p3 = p2;
                p2 = p1;
                p1 = ((2 * k - 1) * z * p2 - (k - 1) * p3) / k;
            }
            derivative = count * (z * p1 - p2) / (z * z - 1);
            const double previous = z;
            z = previous - p1 / derivative;
            if (std::abs(z - previous) <= 1e-15)
                break;
        }
        const double weight = 1 / ((1 - z * z) * derivative * derivative); // halved for [0, 1]
        q.nodes[i] = (1 - z) / 2;
        q.nodes[count - 1 - i] = (1 + z) / 2;
        q.weights[i] = weight;
        q.weights[count - 1 - i] = weight;
    }
    return q;
}

class ExactConfidence
{
public:
    ExactConfidence(const Judgements &judgements, const std::atomic_bool *cancel)
        : j(judgements)
        , cancel(cancel)
        , levels(j.criteria + 1, std::vector<Distribution>(j.options))
        , shares(j.options, 0.0)
        , below(j.options)
    {
        for (Distribution &d : levels[0])
            d.p.assign(1, 1.0);
    }

    // False when cancelled.
    bool run() { return visit(0, 1.0); }

    const std::vector<double> &result() const { return shares; }

private:
    // Enumerates the importances from this criterion on, the scores' distributions
    // over the criteria before it standing in levels[criterion].
    bool visit(int criterion, double weight)
    {
        if (criterion == j.criteria) {
            if (cancelled(cancel))
                return false;
            addShares(levels[criterion], weight);
            return true;
        }
        const Choices importances = j.importances[criterion];
        for (int importance = importances.low; importance < importances.low + importances.count;
             ++importance) {
            for (int o = 0; o < j.options; ++o)
                convolve(levels[criterion][o], j.rating(criterion, o), importance, levels[criterion + 1][o]);
            if (!visit(criterion + 1, weight / importances.count))
                return false;
        }
        return true;
    }

    static void convolve(const Distribution &in, Choices rating, int importance, Distribution &out)
    {
        out.low = in.low + importance * rating.low;
        out.p.assign(in.p.size() + std::size_t(importance * (rating.count - 1)), 0.0);
        const double each = 1.0 / rating.count;
        for (std::size_t t = 0; t < in.p.size(); ++t) {
            const double p = in.p[t] * each;
            for (int i = 0; i < rating.count; ++i)
                out.p[t + std::size_t(importance * i)] += p;
        }
    }

    const Quadrature &quadrature(int count)
    {
        if (int(rules.size()) <= count)
            rules.resize(count + 1);
        if (rules[count].nodes.empty())
            rules[count] = gaussLegendre(count);
        return rules[count];
    }

    void addShares(const std::vector<Distribution> &scores, double weight)
    {
        // No option wins below the score that some option always reaches, and
        // an option that never reaches it neither wins nor ties at the top.
        int floor = scores[0].low;
        int top = scores[0].high();
        for (const Distribution &d : scores) {
            floor = std::max(floor, d.low);
            top = std::max(top, d.high());
        }
        live.clear();
        for (int o = 0; o < j.options; ++o) {
            if (scores[o].high() < floor)
                continue;
            live.push_back(o);
            const std::vector<double> &p = scores[o].p;
            below[o].resize(p.size());
            double sum = 0;
            for (std::size_t i = 0; i < p.size(); ++i) {
                below[o][i] = sum;
                sum += p[i];
            }
        }

        for (int s = floor; s <= top; ++s) {
            // Factors that do not depend on u: options that cannot reach s
            // exactly, each below it with probability P(S_l < s).
            double constant = 1;
            tied.clear();
            for (int o : live) {
                const Distribution &d = scores[o];
                if (s > d.high())
                    continue;
                const std::size_t i = std::size_t(s - d.low);
                if (d.p[i] > 0)
                    tied.push_back({o, below[o][i], d.p[i], 0.0});
                else
                    constant *= below[o][i];
            }
            if (tied.empty() || constant == 0)
                continue;

            const int n = int(tied.size());
            const Quadrature &q = quadrature((n + 1) / 2);
            suffix.resize(n + 1);
            for (std::size_t node = 0; node < q.nodes.size(); ++node) {
                const double u = q.nodes[node];
                suffix[n] = 1;
                for (int k = n - 1; k >= 0; --k)
                    suffix[k] = suffix[k + 1] * (tied[k].below + tied[k].at * u);
                double prefix = q.weights[node];
                for (int k = 0; k < n; ++k) {
                    tied[k].integral += prefix * suffix[k + 1];
                    prefix *= tied[k].below + tied[k].at * u;
                }
            }
            for (const Tied &t : tied)
                shares[t.option] += weight * constant * t.at * t.integral;
        }
    }

    struct Tied
    {
        int option;
        double below; // P(S < s)
        double at; // P(S = s)
        double integral;
    };

    const Judgements &j;
    const std::atomic_bool *cancel;
    std::vector<std::vector<Distribution>> levels; // [criteria so far][option]
    std::vector<double> shares;
    std::vector<std::vector<double>> below; // below[o][i]: P(S_o < low + i)
    std::vector<int> live;
    std::vector<Tied> tied;
    std::vector<double> suffix;
    std::vector<Quadrature> rules; // by node count
};

// --- Sampled: whole variations drawn from a fixed seed.

// Uniform digits 0..5 from a fixed-seed generator, 24 to a draw. A digit
// modulo 2 or 3 picks one of two or three choices with equal probability.
class Digits
{
public:
    int next()
    {
        if (left == 0)
            refill();
        --left;
        const int digit = int(pool % 6);
        pool /= 6;
        return digit;
    }

private:
    void refill()
    {
        // 6^24 fits three times into 2^64; draws beyond that are dropped so
        // that every digit is exactly uniform.
        constexpr std::uint64_t Six24 = 4738381338321616896ULL;
        std::uint64_t x;
        do {
            x = engine();
        } while (x >= 3 * Six24);
        pool = x % Six24;
        left = 24;
    }

    std::mt19937_64 engine {0x70616c76656e6f72ULL};
    std::uint64_t pool = 0;
    int left = 0;
};

// The half-width of a 95 % interval for a share observed over samples
// variations. A share lies in 0..1, so its variance is at most p (1 - p);
// p is taken with two wins and two losses added, which keeps the interval
// honest when an option never or always won in the samples.
double halfWidth(double sum, int samples)
{
    const double p = (sum + 2) / (samples + 4);
    return 1.959964 * std::sqrt(p * (1 - p) / samples);
}

std::optional<DecisionConfidence> sampledConfidence(const Judgements &j, const std::atomic_bool *cancel,
                                                    double targetMargin)
{
    constexpr int Batch = 1000;
    constexpr int CancelCheck = 64;
    // The value of each judgement for each digit, so that drawing it is one look-up.
    auto valuesFor = [](Choices choices, std::int8_t *values) {
        for (int digit = 0; digit < 6; ++digit)
            values[digit] = std::int8_t(choices.low + digit % choices.count);
    };
    std::vector<std::int8_t> importanceValues(std::size_t(j.criteria) * 6);
    std::vector<std::int8_t> ratingValues(std::size_t(j.criteria) * j.options * 6);
    for (int c = 0; c < j.criteria; ++c) {
        valuesFor(j.importances[c], &importanceValues[std::size_t(c) * 6]);
        for (int o = 0; o < j.options; ++o)
            valuesFor(j.rating(c, o), &ratingValues[(std::size_t(c) * j.options + o) * 6]);
    }

    Digits digits;
    std::vector<int> scores(j.options);
    std::vector<double> sums(j.options, 0.0);
    DecisionConfidence result;
    result.exact = false;
    for (;;) {
        for (int sample = 0; sample < Batch; ++sample) {
            if (sample % CancelCheck == 0 && cancelled(cancel))
                return std::nullopt;
            std::fill(scores.begin(), scores.end(), 0);
            for (int c = 0; c < j.criteria; ++c) {
                const int importance = importanceValues[std::size_t(c) * 6 + digits.next()];
                const std::int8_t *row = &ratingValues[std::size_t(c) * j.options * 6];
                for (int o = 0; o < j.options; ++o)
                    scores[o] += importance * row[o * 6 + digits.next()];
            }
            const int best = *std::max_element(scores.begin(), scores.end());
            const double share = 1.0 / std::count(scores.begin(), scores.end(), best);
            for (int o = 0; o < j.options; ++o) {
                if (scores[o] == best)
                    sums[o] += share;
            }
        }
        result.samples += Batch;
        result.margin = 0;
        for (double sum : sums)
            result.margin = std::max(result.margin, halfWidth(sum, result.samples));
        if (result.margin <= targetMargin)
            break;
    }
    for (double sum : sums)
        result.confidence.append(sum / result.samples);
    return result;
}

double combinations(const Judgements &j)
{
    double count = 1;
    for (const Choices &c : j.importances)
        count *= c.count;
    return count;
}

} // namespace

double exactConfidenceWork(const DecisionSnapshot &snapshot)
{
    const Judgements j = judgementsOf(snapshot);
    // Per combination: the last criterion's convolutions, and the scan of
    // the scores' span with a quadrature over the options tied at each.
    double span = 1;
    for (const Choices &c : j.importances)
        span += 2.0 * (c.low + c.count - 1);
    const double n = j.options;
    return combinations(j) * (3 * n * span + span * (n + n * n));
}

std::optional<DecisionConfidence> decisionConfidence(const DecisionSnapshot &snapshot,
                                                     const std::atomic_bool *cancel,
                                                     const ConfidenceLimits &limits)
{
    const Judgements j = judgementsOf(snapshot);
    if (j.options <= 1) {
        DecisionConfidence result;
        result.confidence = QVector<double>(j.options, 1.0);
        return result;
    }
    if (exactConfidenceWork(snapshot) > limits.exactWork) {
        // At most a few million samples even for a needlessly tight target.
        return sampledConfidence(j, cancel, std::max(limits.targetMargin, 0.0005));
    }

    ExactConfidence exact(j, cancel);
    if (!exact.run())
        return std::nullopt;
    DecisionConfidence result;
    for (double share : exact.result())
        result.confidence.append(share);
    return result;
}
