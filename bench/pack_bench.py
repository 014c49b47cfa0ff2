#!/usr/bin/env python3
# The pack benchmark: our packer before and after a change, and the peer
# `tar -cf - DIR | zstd -3 -T<n>`, each a whole process pinned to the same
# cores, run in alternating order on the same trees in the same run. Prints,
# per tree and thread count, the median of the per-pair time ratios with
# their range, CPU/wall and the peak resident size of each side.
# Rule: the trees are made at run time under --scratch and removed after;
# apart from --map-tail (below) nothing here times anything inside a process.
#
#   bench/pack_bench.py --before BUILD --after BUILD [--reps 3] [--threads 2,8]
#                       [--sets include,tiny10k,tiny100k,mixed] [--million]
#                       [--zstd | --method CODE] [--library-defaults]
#   bench/pack_bench.py --before BUILD --after BUILD --million [--methods 12,3]
#                       [--million-sets tiny100k,tiny1M] [--same]
#   bench/pack_bench.py --before BUILD --after BUILD --tail [--reps 3]
#   bench/pack_bench.py --before BUILD --after BUILD --map-tail [--reps 5]
#   bench/pack_bench.py --make-build DIR REV     (worktree of REV + build-bench)
#   bench/pack_bench.py --extract --before BUILD --after BUILD [--beside-unsplit] [...]
#
# --extract measures extraction instead: each tree is packed once (by this
# tree's pack_tool against the after build, with the same flags) and
# tarred once (`tar -cf - | zstd -3 -T1`), then each rep extracts the whole
# container with each build's pack_tool (the application's settings and
# receivers unless --library-defaults) and the peer `zstd -dc | tar -x`.
# --beside-unsplit adds, to the same rotation, each build's extraction of
# the tree packed once more with --library-defaults (one container file,
# no parts), and gives each build's split / unsplit ratios.
#
# A set "tinyN" is N files of 12 bytes, 100 to a folder (N with k or M:
# tiny200k, tiny1M); --million packs tiny10k and tiny1M (--million-sets)
# once each side and method (--methods: container codes, 12 by content,
# 3 Zstandard, ...), and opens each container once, pinned to --cpus2.
# --tail packs tiny100k under `perf record` (sides alternating) and gives
# the wall and main-thread CPU time after the last sample of the search
# graph's threads: the stretch the pack runs alone after its graph; and the
# wall time before their first sample: the add's walk, before its graph.
# --map-tail packs tiny100k once (the after side) and then, sides
# alternating, runs each build's bench/map_tail on that container, pinned to
# --cpus2: the map's take as a pack makes it, timed inside the process (the
# thread's CPU time) from the moment the search record is ready to the blob (the map's part of the
# tail, which --tail cannot tell from the save's and the exit's), beside the
# encoder's own time over the same bytes, the floor of that part. The one
# timing inside a process here; each side's blob is checked to be the
# encoder's, byte for byte.
# BUILD is a build tree (build-bench of a worktree). Both sides pack with
# this tree's bench/pack_tool.cpp, built against each build's library
# (bench/pack_tool/CMakeLists.txt), so they pack with the same settings:
# the application's for a new container (by content, the core's 10 MB part
# size, the settings' limits, progress receivers; `pack_tool` without
# arguments says exactly), Zstandard with --zstd, the store as constructed
# with --library-defaults, any container code with --method. Peaks are the maximum over the reps; each row
# gives the load average before and after it.

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def run_measured(argv, cpus):
    """Runs argv pinned to cpus; gives (ok, wall s, cpu s, peak MiB)."""
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        try:
            os.sched_setaffinity(0, cpus)
            devnull = os.open(os.devnull, os.O_WRONLY)
            os.dup2(devnull, 1)
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    cpu = usage.ru_utime + usage.ru_stime
    ok = os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0
    return ok, wall, cpu, usage.ru_maxrss / 1024.0


def cpu_set(text):
    cpus = set()
    for piece in text.split(","):
        if "-" in piece:
            a, b = piece.split("-")
            cpus.update(range(int(a), int(b) + 1))
        else:
            cpus.add(int(piece))
    return cpus


def make_build(directory, rev):
    """A detached worktree of rev with its benchmarks built in build-bench."""
    if not os.path.isdir(directory):
        subprocess.check_call(["git", "-C", ROOT, "worktree", "add", "--detach", directory, rev])
        subprocess.check_call(["git", "-C", directory, "submodule", "update", "--init", "--recursive"])
    build = os.path.join(directory, "build-bench")
    configure = ["cmake", "-S", directory, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                 "-DSTOWBOX_BENCH=ON", "-DSTOWBOX_TESTS=OFF", "-DSTOWBOX_APP=OFF"]
    if shutil.which("ccache"):
        configure += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
    subprocess.check_call(configure)
    # The library for this tree's pack_tool (built against it by pack_tool()),
    # and the extraction child that bench/extract_compare_bench runs.
    subprocess.check_call(["cmake", "--build", build, "-j", str(max(1, os.cpu_count() // 2)), "--target", "veltra",
                           "extract_bench"])
    return build


def pack_tool(build, scratch):
    """This tree's pack_tool, built against the library of build."""
    source = None
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                source = line.split("=", 1)[1].strip()
    if not source:
        sys.exit("no source tree named in %s/CMakeCache.txt" % build)
    side = os.path.join(scratch, "tool-" + str(abs(hash(os.path.realpath(build)))))
    configure = ["cmake", "-S", os.path.join(HERE, "pack_tool"), "-B", side, "-G", "Ninja",
                 "-DVELTRA_SOURCE=" + source, "-DVELTRA_BUILD=" + build]
    subprocess.check_call(configure, stdout=subprocess.DEVNULL)
    subprocess.check_call(["cmake", "--build", side], stdout=subprocess.DEVNULL)
    return os.path.join(side, "pack_tool")


def pack_argv(tool, args, tree, out, threads, method=None):
    if method is None:
        method = args.method if args.method is not None else (3 if args.zstd else None)
    flags = (["--method", str(method)] if method is not None else []) + \
        (["--library-defaults"] if args.library_defaults else [])
    return [tool, "pack"] + flags + [tree, out, "box", str(threads)]


METHOD_NAMES = {0: "none (map: Brotli)", 1: "LZ4", 2: "LZMA", 3: "Zstandard", 4: "GZip", 5: "Bzip2", 6: "Brotli",
                8: "Snappy", 9: "Deflate", 11: "Zlib", 12: "by content"}


def load_text():
    return "%.2f %.2f %.2f" % os.getloadavg()


def make_tiny(path, count):
    """count files of 12 bytes, 100 to a folder."""
    for i in range(count):
        folder = os.path.join(path, "d%05d" % (i // 100))
        if i % 100 == 0:
            os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "f%07d.txt" % i), "w") as out:
            out.write("%011d\n" % i)


def make_mixed(path, mib):
    """One file of mib MiB: text, random bytes, zeros and repeated blocks in turn."""
    os.makedirs(path, exist_ok=True)
    rng = random.Random(512)
    text = bytearray()
    for root, _, files in os.walk("/usr/include"):
        for name in sorted(files):
            if len(text) >= 8 << 20:
                break
            try:
                with open(os.path.join(root, name), "rb") as f:
                    text += f.read()
            except OSError:
                pass
    if not text:
        text = bytearray(b"int main(void) { return 0; }\n" * 40000)
    with open(os.path.join(path, "mixed.bin"), "wb") as out:
        for block in range(mib):
            kind = block % 4
            if kind == 0:
                start = (block * 1048576) % max(1, len(text) - 1048576)
                piece = bytes(text[start:start + 1048576])
                out.write(piece + bytes(1048576 - len(piece)))
            elif kind == 1:
                out.write(rng.randbytes(1048576))
            elif kind == 2:
                out.write(bytes(1048576))
            else:
                out.write(rng.randbytes(4096) * 256)


def plain_tree(path):
    """Drops what the store refuses by design and tar does not: links, and
    names that differ from a sibling's only in letter case."""
    for root, dirs, files in os.walk(path):
        seen = set()
        for name in sorted(dirs + files):
            full = os.path.join(root, name)
            if os.path.islink(full) or name.lower() in seen:
                if os.path.isdir(full) and not os.path.islink(full):
                    shutil.rmtree(full)
                else:
                    os.unlink(full)
                if name in dirs:
                    dirs.remove(name)
                continue
            seen.add(name.lower())


def tiny_count(name):
    """The file count of a set "tinyN"."""
    return int(name[4:].replace("k", "000").replace("M", "000000"))


def make_set(name, scratch):
    path = os.path.join(scratch, "tree-" + name)
    if os.path.isdir(path):
        return path
    if name == "include":
        shutil.copytree("/usr/include", path, symlinks=True)
        plain_tree(path)
    elif name.startswith("tiny"):
        make_tiny(path, tiny_count(name))
    elif name == "mixed":
        make_mixed(path, 512)
    else:
        sys.exit("unknown set " + name)
    return path


def ratio_text(ratios):
    return "%.2f (%.2f-%.2f)" % (statistics.median(ratios), min(ratios), max(ratios))


def clean(directory):
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)


def rotation(sides, rep):
    """The order of the sides in round rep: rotating, so no side always runs
    on a warm or cold cache."""
    return sides[rep % len(sides):] + sides[:rep % len(sides)]


def bytes_in(directory):
    return sum(os.path.getsize(os.path.join(directory, f)) for f in os.listdir(directory))


def rotated_runs(args, sides, argv_of, out, cpus, what):
    """args.reps rounds of every side into a clean out, in rotation; per side
    a list of (wall s, cpu s, peak MiB, bytes left in out)."""
    results = {side: [] for side in sides}
    for rep in range(args.reps):
        for side in rotation(sides, rep):
            clean(out)
            ok, wall, cpu, peak = run_measured(argv_of(side), cpus)
            if not ok:
                sys.exit("%s failed %s" % (side, what))
            results[side].append((wall, cpu, peak, bytes_in(out)))
    return results


def print_sides(tools, sides, results, sized):
    for side in sides:
        walls = [r[0] for r in results[side]]
        print("  %-7s wall %7.3f s (median; %s)  cpu %7.3f s  cpu/wall %.2f  peak %7.1f MiB%s" % (
            side, statistics.median(walls), " ".join("%.3f" % w for w in walls),
            statistics.median(r[1] for r in results[side]),
            statistics.median(r[1] / r[0] for r in results[side]), max(r[2] for r in results[side]),
            "  size %8.2f MiB" % (results[side][-1][3] / 1048576.0) if sized else ""))
    for side in tools:
        ratios = [a[0] / p[0] for a, p in zip(results[side], results["peer"])]
        print("  %s/peer  %s" % (side, ratio_text(ratios)))
    if "before" in tools and "after" in tools:
        ratios = [a[0] / b[0] for a, b in zip(results["after"], results["before"])]
        print("  after/before %s" % ratio_text(ratios))


def rows(args, scratch, sets, thread_counts):
    """(set name, its tree, threads, their cpus) for every row, in order."""
    for name in sets:
        tree = make_set(name, scratch)
        for threads in thread_counts:
            yield name, tree, threads, cpu_set(args.cpus2 if threads <= 2 else args.cpus8)
            sys.stdout.flush()


def compare(args, tools, scratch, sets, thread_counts):
    sides = list(tools.keys()) + ["peer"]
    for name, tree, threads, cpus in rows(args, scratch, sets, thread_counts):
        out = os.path.join(scratch, "out")

        def argv_of(side):
            if side == "peer":
                return ["sh", "-c", "tar -cf - -C '%s' . | zstd -q -f -3 -T%d -o '%s/peer.tar.zst'"
                        % (tree, threads, out)]
            return pack_argv(tools[side], args, tree, out, threads)

        load_before = load_text()
        results = rotated_runs(args, sides, argv_of, out, cpus, "on %s at %d threads" % (name, threads))
        print("\n%s, %d threads on cpus %s, %d reps, load before %s, after %s" % (
            name, threads, sorted(cpus), args.reps, load_before, load_text()))
        print_sides(tools, sides, results, True)


def maker(tools):
    """The pack_tool that packs the one container every side then reads: the
    after build's where there is one."""
    return tools.get("after") or tools["before"]


def extract_argv(tool, args, container, out, threads):
    flags = ["--library-defaults"] if args.library_defaults else []
    return [tool, "extract"] + flags + [container, out, str(threads)]


def compare_extract(args, tools, scratch, sets, thread_counts):
    # With --beside-unsplit each build also extracts, in the same rotation,
    # the tree packed unsplit (pack_tool pack --library-defaults: the store's
    # 500 MB part size, so one container file) with the same settings.
    unsplit = {side + "-unsplit": tool for side, tool in tools.items()} if args.beside_unsplit else {}
    sides = list(tools.keys()) + list(unsplit.keys()) + ["peer"]
    for name, tree, threads, cpus in rows(args, scratch, sets, thread_counts):
        packed = os.path.join(scratch, "packed")
        clean(packed)
        # One container and one tarball serve every side, packed on the
        # same cores as the reps.
        ok, _, _, _ = run_measured(pack_argv(maker(tools), args, tree, packed, threads), cpus)
        whole = os.path.join(scratch, "packed-unsplit")
        if unsplit:
            clean(whole)
            ok = ok and run_measured([maker(tools), "pack", "--library-defaults", tree, whole, "box", str(threads)],
                                     cpus)[0]
        tarball = os.path.join(packed, "peer.tar.zst")
        ok = ok and run_measured(["sh", "-c", "tar -cf - -C '%s' . | zstd -q -f -3 -T1 -o '%s'" % (
            tree, tarball)], cpus)[0]
        if not ok:
            sys.exit("packing %s at %d threads failed" % (name, threads))
        container = os.path.join(packed, "box.sbx")
        parts = len([f for f in os.listdir(packed) if f.endswith(".sbp")])
        stored = bytes_in(packed) - os.path.getsize(tarball)
        out = os.path.join(scratch, "out")

        def argv_of(side):
            if side == "peer":
                return ["sh", "-c", "zstd -dc -q '%s' | tar -x -C '%s'" % (tarball, out)]
            if side in unsplit:
                return extract_argv(unsplit[side], args, os.path.join(whole, "box.sbx"), out, threads)
            return extract_argv(tools[side], args, container, out, threads)

        load_before = load_text()
        results = rotated_runs(args, sides, argv_of, out, cpus,
                               "to extract %s at %d threads" % (name, threads))
        print("\n%s extracted, %d threads on cpus %s, %d reps, container %.2f MiB in %d part files, "
              "load before %s, after %s" % (name, threads, sorted(cpus), args.reps, stored / 1048576.0, parts,
                                            load_before, load_text()))
        print_sides(list(tools.keys()) + list(unsplit.keys()), sides, results, False)
        for side in tools:
            if side + "-unsplit" in results:
                ratios = [a[0] / u[0] for a, u in zip(results[side], results[side + "-unsplit"])]
                cpu = [a[1] / u[1] for a, u in zip(results[side], results[side + "-unsplit"])]
                print("  %s split/unsplit  wall %s  cpu %s" % (side, ratio_text(ratios), ratio_text(cpu)))
        shutil.rmtree(packed, ignore_errors=True)
        shutil.rmtree(whole, ignore_errors=True)


def same_search(tools, scratch, args):
    """The containers both builds pack from one tree hold the same search hits."""
    tree = make_set("include", scratch)
    queries = ["stdio", "pthred", "sockt", "vector", "limits.h", "zstd", "bits", "unistd"]
    hits = {}
    for side, tool in tools.items():
        out = os.path.join(scratch, "search-" + side)
        clean(out)
        subprocess.check_call(pack_argv(tool, args, tree, out, args.search_threads), stdout=subprocess.DEVNULL)
        hits[side] = subprocess.check_output([tool, "open", os.path.join(out, "box.sbx"), "1"] + queries,
                                             text=True)
        shutil.rmtree(out, ignore_errors=True)
    if len(hits) == 2:
        a, b = hits.values()
        diff = len(set(a.splitlines()) ^ set(b.splitlines()))
        print("search hits of %d queries: %d lines before, %d after, %d differ" % (
            len(queries), len(a.splitlines()), len(b.splitlines()), diff))


def differing_offsets(a, b, cap=10000):
    """The byte offsets where files a and b differ (cmp -l), at most cap of them; None when their sizes differ."""
    if os.path.getsize(a) != os.path.getsize(b):
        return None
    listing = subprocess.run(["cmp", "-l", a, b], stdout=subprocess.PIPE, text=True).stdout.splitlines()
    return set(int(line.split()[0]) for line in listing[:cap])


def same_but_for_the_pack(first, second, other):
    """Whether the files of other (container and parts) differ from first's only where a second
    pack of the same tree by the same build (second) differs too: the pack's own id and times."""
    names = sorted(os.listdir(first))
    if sorted(os.listdir(other)) != names or sorted(os.listdir(second)) != names:
        return "DIFFER in their files"
    own_total, theirs_total = 0, 0
    for name in names:
        own = differing_offsets(os.path.join(first, name), os.path.join(second, name))
        theirs = differing_offsets(os.path.join(first, name), os.path.join(other, name))
        if own is None or theirs is None:
            return "DIFFER in the size of " + name
        if not theirs <= own:
            return "DIFFER in %s at %d offsets no second pack changes, the first %s" % (
                name, len(theirs - own), sorted(theirs - own)[:8])
        own_total += len(own)
        theirs_total += len(theirs)
    return "byte-identical in %d files but for the %d bytes two packs by one build differ in (%d differ here)" % (
        len(names), own_total, theirs_total)


def million(args, tools, scratch):
    """Tiny-file trees: pack and open peaks per method, time per file against the smallest set."""
    cpus = cpu_set(args.cpus2)
    sets = args.million_sets.split(",")
    methods = [int(m) for m in args.methods.split(",")]
    peaks = {}
    for method in methods:
        for side, tool in tools.items():
            per_file = {}
            for name in sets:
                count = tiny_count(name)
                tree = make_set(name, scratch)
                out = os.path.join(scratch, "out-%s-%s" % (side, name))
                clean(out)
                load_before = load_text()
                ok, wall, cpu, peak = run_measured(pack_argv(tool, args, tree, out, 2, method), cpus)
                if not ok:
                    sys.exit("%s failed on %s with method %d" % (side, name, method))
                size = bytes_in(out) / 1048576.0
                ok, open_wall, _, open_peak = run_measured([tool, "open", os.path.join(out, "box.sbx"), "2"], cpus)
                per_file[name] = wall / count
                peaks[(name, method, side)] = (peak, open_peak)
                print("%s %s method %d (%s): pack %.2f s (%.1f us a file, cpu/wall %.2f), pack peak %.1f MiB, "
                      "%.1f MiB written; open %.2f s, open peak %.1f MiB%s; load before %s, after %s" % (
                          side, name, method, METHOD_NAMES.get(method, "?"), wall, wall / count * 1e6, cpu / wall,
                          peak, size, open_wall, open_peak, "" if ok else " (open failed)", load_before,
                          load_text()))
                sys.stdout.flush()
            if len(sets) > 1:
                print("%s method %d: time a file at %s / at %s = %.2f" % (
                    side, method, sets[-1], sets[0], per_file[sets[-1]] / per_file[sets[0]]))
        for name in sets:
            outs = [os.path.join(scratch, "out-%s-%s" % (side, name)) for side in tools]
            if args.same:
                # The search graph's threads order its record as they meet:
                # one thread and one uid make two packs comparable, and a
                # second pack by the before build tells the bytes every pack
                # makes its own (an id, the times).
                os.environ["PACK_TOOL_UID"] = "0123456789abcdef"
                again = os.path.join(scratch, "out-again-" + name)
                for side, out in list(zip(tools, outs)) + [("before", again)]:
                    clean(out)
                    if not run_measured(pack_argv(tools[side], args, make_set(name, scratch), out, 1, method),
                                        cpus)[0]:
                        sys.exit("%s failed on %s with method %d at one thread" % (side, name, method))
                del os.environ["PACK_TOOL_UID"]
                print("%s method %d, one thread, one uid: after %s" % (
                    name, method, same_but_for_the_pack(outs[list(tools).index("before")], again,
                                                        outs[list(tools).index("after")])))
                outs.append(again)
            for out in outs:
                shutil.rmtree(out, ignore_errors=True)
    print("\npeaks (MiB), pack / open, on cpus %s with 2 threads:" % sorted(cpus))
    for name in sets:
        for method in methods:
            print("  %-9s %-11s %s" % (name, METHOD_NAMES.get(method, str(method)), "   ".join(
                "%s %7.1f / %7.1f" % ((side,) + peaks[(name, method, side)]) for side in tools)))
    sys.stdout.flush()


def tail_of(perf_data):
    """From `perf script` of a pack sampled per thread: (wall s, main-thread cpu s) after the
    last sample of the search graph's threads (those with a fifth of the main thread's
    samples or more), the stretch a pack runs alone after its graph; then the wall s from
    the main thread's first sample to those threads' first, the walk before the graph."""
    text = subprocess.check_output(["perf", "script", "-i", perf_data, "-F", "tid,time"], text=True,
                                   stderr=subprocess.DEVNULL)
    rows = []
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 2:
            rows.append((int(parts[0]), float(parts[1].rstrip(":"))))
    first, counts = {}, {}
    for tid, stamp in rows:
        first.setdefault(tid, stamp)
        counts[tid] = counts.get(tid, 0) + 1
    main = min(first, key=lambda tid: first[tid])
    graph = [tid for tid in counts if tid != main and counts[tid] > counts[main] / 5]
    graph_end = max(stamp for tid, stamp in rows if tid in graph)
    graph_start = min(first[tid] for tid in graph)
    main_rows = [stamp for tid, stamp in rows if tid == main]
    return (main_rows[-1] - graph_end, sum(1 for stamp in main_rows if stamp > graph_end) / TAIL_HZ,
            graph_start - first[main])


TAIL_HZ = 997


def map_tails(args, tools, scratch):
    """The map's take of the 100k tiny pack after its search record is ready, each side's build, alternating."""
    cpus = cpu_set(args.cpus2)
    tree = make_set("tiny100k", scratch)
    out = os.path.join(scratch, "out")
    clean(out)
    ok, _, _, _ = run_measured(pack_argv(maker(tools), args, tree, out, 2), cpus)
    if not ok:
        sys.exit("the pack failed")
    container = os.path.join(out, "box.sbx")
    programs = {}
    for side, tool in tools.items():
        side_dir = os.path.dirname(tool)
        subprocess.check_call(["cmake", "--build", side_dir, "--target", "map_tail"], stdout=subprocess.DEVNULL)
        programs[side] = os.path.join(side_dir, "map_tail")
    results = {side: [] for side in tools}
    shape = ""
    for rep in range(args.reps):
        for side in rotation(list(tools), rep):
            text = subprocess.check_output(["taskset", "-c", ",".join(str(c) for c in sorted(cpus)), programs[side],
                                            container, "1"], text=True)
            lines = text.splitlines()
            shape = lines[0]
            words = lines[1].split()
            results[side].append((float(words[3]), float(words[7])))
    print("tiny100k's map (%s), on cpus %s, %d reps, load %s: the take after the search record is ready, CPU s" % (
        shape, sorted(cpus), args.reps, load_text()))
    for side, rows in results.items():
        print("  %-7s take %s s (median %.3f); the encoder alone over the same bytes %s s (median %.3f)" % (
            side, " ".join("%.3f" % r[0] for r in rows), statistics.median(r[0] for r in rows),
            " ".join("%.3f" % r[1] for r in rows), statistics.median(r[1] for r in rows)))


def tails(args, tools, scratch):
    """The 100k tiny pack (by content, 2 threads) under perf, sides alternating: the tail after the graph."""
    cpus = cpu_set(args.cpus2)
    tree = make_set("tiny100k", scratch)
    results = {side: [] for side in tools}
    for rep in range(args.reps):
        for side in rotation(list(tools), rep):
            out = os.path.join(scratch, "out")
            clean(out)
            data = os.path.join(scratch, "perf.data")
            argv = ["perf", "record", "-q", "-F", str(TAIL_HZ), "-o", data, "--"] + \
                pack_argv(tools[side], args, tree, out, 2)
            ok, wall, _, _ = run_measured(argv, cpus)
            if not ok:
                sys.exit("%s failed under perf" % side)
            results[side].append((wall,) + tail_of(data))
    print("tiny100k, 2 threads on cpus %s, %d reps, load %s: the stretch before the graph's first sample and "
          "after its last" % (sorted(cpus), args.reps, load_text()))
    for side, rows in results.items():
        print("  %-7s pack %s s; before the graph: wall %s s; after the graph: wall %s s, main-thread cpu %s s" % (
            side, " ".join("%.2f" % r[0] for r in rows), " ".join("%.3f" % r[3] for r in rows),
            " ".join("%.3f" % r[1] for r in rows), " ".join("%.3f" % r[2] for r in rows)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--before", help="build tree of the commit before the change")
    parser.add_argument("--after", help="build tree of the change")
    parser.add_argument("--make-build", nargs=2, metavar=("DIR", "REV"),
                        help="make a worktree of REV in DIR with the library built, then exit")
    parser.add_argument("--reps", type=int, default=3)
    parser.add_argument("--threads", default="2,8")
    parser.add_argument("--sets", default="include,tiny10k,tiny100k,mixed")
    parser.add_argument("--cpus2", default="6,7", help="cores of the runs at 2 threads")
    parser.add_argument("--cpus8", default="0-7", help="cores of the runs at more threads")
    parser.add_argument("--million", action="store_true", help="only the 1M tiny files mode")
    parser.add_argument("--extract", action="store_true",
                        help="measure the extraction of the packed trees instead of the pack")
    parser.add_argument("--beside-unsplit", action="store_true",
                        help="with --extract: each build also extracts the tree packed unsplit")
    parser.add_argument("--tail", action="store_true",
                        help="only the tail after the search graph of the 100k tiny pack, under perf")
    parser.add_argument("--map-tail", action="store_true",
                        help="only the map's take of the 100k tiny pack after its search record is ready")
    parser.add_argument("--no-search", action="store_true", help="skip the search-hits comparison")
    parser.add_argument("--search-threads", type=int, default=2)
    parser.add_argument("--zstd", action="store_true", help="pack with Zstandard instead of by content")
    parser.add_argument("--method", type=int, help="pack with this container code (12 by content, 3 Zstandard, ...)")
    parser.add_argument("--methods", default="12", help="container codes of the --million runs, in turn")
    parser.add_argument("--same", action="store_true",
                        help="--million: also pack each set at one thread with one uid, once a side and again before, and cmp them")
    parser.add_argument("--million-sets", default="tiny10k,tiny1M", help="tiny-file sets of the --million runs")
    parser.add_argument("--library-defaults", action="store_true",
                        help="pack with the store as constructed (no application settings, no receivers)")
    parser.add_argument("--scratch", help="where trees and outputs go (removed after)")
    args = parser.parse_args()

    if args.make_build:
        print(make_build(*args.make_build))
        return
    if not args.before and not args.after:
        parser.error("give --before and/or --after")
    if args.scratch:
        os.makedirs(args.scratch, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="pack-bench-", dir=args.scratch)
    try:
        tools = {}
        for side in ("before", "after"):
            build = getattr(args, side)
            if build:
                tools[side] = pack_tool(os.path.abspath(build), scratch)
        print("load at start %.1f %.1f %.1f" % os.getloadavg())
        if args.million:
            million(args, tools, scratch)
            return
        if args.extract:
            compare_extract(args, tools, scratch, args.sets.split(","), [int(t) for t in args.threads.split(",")])
            return
        if args.tail:
            tails(args, tools, scratch)
            return
        if args.map_tail:
            map_tails(args, tools, scratch)
            return
        if not args.no_search:
            same_search(tools, scratch, args)
        compare(args, tools, scratch, args.sets.split(","), [int(t) for t in args.threads.split(",")])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
