#!/usr/bin/env python3
"""The editor's cases that need a window, measured under Xvfb side by side with Geany.

Typing into a 1 MB and a 20 MB PHP file until the editor is idle again, Ctrl+End in the 20 MB
file, opening a 50 MB file, a second start handing its file to the first, and the memory at
start with one 130 KB file. For each it prints the CPU time the editor's process used and the
wall time; an editor is idle once it has used less than 2 % of a core for 1.5 seconds.

    apt-get install xvfb xdotool geany wordpress phpmyadmin
    bench/gui-bench.py [--kestrune build/kestrune]... [--no-geany] [--runs 3] [CASE...]

CASEs: typing1 typing20 key20 dollar20 ctrlend open50 handoff rss (all when none is named); key20
is one key typed at the end of the 20 MB file, dollar20 a «$» typed in a function there, which
opens the code list by itself; both also print the longest the window's thread was busy at a
stretch (a stall the user sees). Given --kestrune twice or more (an earlier build, say), the
builds run interleaved, so all meet the same load. The PHP files are
made once from Debian's WordPress and phpMyAdmin under --work (default /tmp/kestrune-gui-bench).
CPU is the steadier figure on a busy machine; wall times there include waiting for a core.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TICK = os.sysconf("SC_CLK_TCK")
PAGE = os.sysconf("SC_PAGE_SIZE")
IDLE_WINDOW = 1.5  # seconds without work: longer than a re-parse waits
IDLE_SHARE = 0.02  # of one core
TYPED = "$total = count($items) + 1; // typed for the bench\n"  # 50 characters with the Enter
# Closes the doc comment the 20 MB file ends in and opens a function; brackets may close
# themselves, and the Enter after it puts the caret in its body.
BENCH_FUNCTION = "*/ function bench() {"


def cpu_seconds(pid):
    """User and system time of every thread of a process, living or ended."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def rss_mb(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[1]) * PAGE / 2**20


def private_dirty_mb(pid):
    """Pages only this process has written: its heap, stacks and its copy of libraries' data."""
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Private_Dirty:"):
                return int(line.split()[1]) / 1024
    return None


def ran_seconds(pid):
    """Time the living threads of a process ran, to the nanosecond."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that just ended
    return total / 1e9


class StallWatch:
    """The longest stretch the process's main (window) thread was busy, running or waiting for a
    core, sampled every millisecond on a thread of its own until stop()."""

    def __init__(self, pid):
        self.path = f"/proc/{pid}/task/{pid}/schedstat"
        self.longest = 0.0
        self.running = True
        self.thread = threading.Thread(target=self.watch)
        self.thread.start()

    def busy_seconds(self):
        with open(self.path) as f:
            ran, waited = f.read().split()[:2]
        return (int(ran) + int(waited)) / 1e9

    def watch(self):
        last_time, last_busy = time.monotonic(), self.busy_seconds()
        stretch = 0.0
        while self.running:
            time.sleep(0.001)
            now, busy = time.monotonic(), self.busy_seconds()
            step = now - last_time
            stretch = stretch + step if busy - last_busy >= 0.5 * step else 0.0
            self.longest = max(self.longest, stretch)
            last_time, last_busy = now, busy

    def stop(self):
        self.running = False
        self.thread.join()
        return self.longest


def wait_idle(pid, timeout):
    """Seconds until the process went idle (the start of its first quiet window), or None."""
    start = time.monotonic()
    samples = [(start, ran_seconds(pid))]
    while time.monotonic() - start < timeout:
        time.sleep(0.05)
        now, cpu = time.monotonic(), ran_seconds(pid)
        if cpu < samples[-1][1]:  # a thread ended: count afresh
            samples = []
        samples.append((now, cpu))
        while len(samples) > 2 and now - samples[1][0] >= IDLE_WINDOW:
            samples.pop(0)
        first_time, first_cpu = samples[0]
        if now - first_time >= IDLE_WINDOW and cpu - first_cpu <= IDLE_SHARE * (now - first_time):
            return first_time - start
    return None


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def window_of(process, title, timeout=180):
    """The main window of a process, once it shows."""
    pid = process.pid
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"{title} ended with {process.returncode} before its window showed")
        found = xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", title)
        if found:
            return found.split()[-1]
        time.sleep(0.05)
    raise RuntimeError(f"no window of process {pid}")


class Editor:
    """One editor program with a fresh configuration of its own."""

    def __init__(self, name, command, config_args, work, seed=(), title=None, settings=None):
        self.name = name
        self.title = title or name  # what its window's title holds
        self.command = command
        self.config = tempfile.mkdtemp(prefix=f"{name}-", dir=work)
        self.config_args = config_args(self.config)
        self.seed = seed  # copied into each fresh configuration, so no start pays for it
        self.settings = settings  # (file name, text) written into each fresh configuration
        self.process = None

    def argv(self, *files):
        return [*self.command, *self.config_args, *files]

    def start(self, *files):
        """The editor's window, and the seconds until it showed and until the editor was idle."""
        started = time.monotonic()
        with open(self.config + ".log", "w") as log:  # what it said, should it end early
            self.process = subprocess.Popen(self.argv(*files), stdout=subprocess.DEVNULL,
                                            stderr=log)
        try:
            window = window_of(self.process, self.title)
        except RuntimeError as error:
            with open(self.config + ".log") as log:
                sys.exit(f"{error}:\n{log.read()}")
        shown = time.monotonic() - started
        # The whole screen, as a maximized window: its middle is text in both editors.
        xdotool("windowmove", window, "0", "0", "windowsize", window, "1280", "800")
        idle = wait_idle(self.process.pid, 120)
        return window, shown, None if idle is None else shown + idle

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None

    def reset(self):
        self.stop()
        shutil.rmtree(self.config, ignore_errors=True)
        os.makedirs(self.config)
        for entry in self.seed:
            target = os.path.join(self.config, os.path.basename(entry))
            if os.path.isdir(entry):
                shutil.copytree(entry, target)
            elif os.path.exists(entry):
                shutil.copy(entry, target)
        if self.settings:
            name, text = self.settings
            with open(os.path.join(self.config, name), "w") as f:
                f.write(text)


def make_files(work):
    """The PHP files of the cases, cut at line ends from the corpus joined to the sizes asked."""
    sources = []
    for root in ("/usr/share/wordpress", "/usr/share/phpmyadmin"):
        for folder, _, names in sorted(os.walk(root, followlinks=True)):
            sources += [os.path.join(folder, n) for n in sorted(names) if n.endswith(".php")]
    if not sources:
        sys.exit("needs Debian's wordpress or phpmyadmin (apt-get install wordpress phpmyadmin)")
    files = {}
    for name, size in (("file130k.php", 130_000), ("big1.php", 2**20), ("big20.php", 20 * 2**20),
                       ("big50.php", 50 * 2**20), ("other.php", 1000)):
        path = os.path.join(work, name)
        files[name] = path
        if os.path.exists(path):
            continue
        data = bytearray()
        while len(data) < size:
            for source in sources:
                with open(source, "rb") as f:
                    data += f.read()
                if len(data) >= size:
                    break
        with open(path, "wb") as f:
            f.write(data[: data.rfind(b"\n", 0, size) + 1])
    return files


def after_keys(editor, path, timeout, settle, keys, idle_label, stalls=False):
    """CPU and seconds to idle after `keys` (xdotool words), in a fresh editor on `path` once the
    click on its text and the `settle` keys (lists of xdotool words) have been taken; with
    `stalls`, also the longest the window's thread was busy at a stretch meanwhile."""
    editor.reset()
    editor.start(path)
    pid = editor.process.pid
    # The mouse then rests over the editor, as a hand's.
    xdotool("mousemove", "640", "400", "click", "1")
    wait_idle(pid, 60)
    for words in settle:
        xdotool(*words)
        wait_idle(pid, 60)
    before = cpu_seconds(pid)
    watch = StallWatch(pid) if stalls else None
    xdotool(*keys)
    idle = wait_idle(pid, timeout)
    cpu = cpu_seconds(pid) - before
    result = {"cpu": cpu, idle_label: idle}
    if watch:
        result["longest stall ms"] = watch.stop() * 1000
    editor.stop()
    return result


def typing(editor, path, timeout):
    """Typing at the end of the text."""
    return after_keys(editor, path, timeout, [["key", "ctrl+End"]],
                      ["type", "--delay", "20", TYPED], "idle after last key")


def one_key(editor, path, timeout):
    return after_keys(editor, path, timeout, [["key", "ctrl+End"]], ["key", "x"], "idle after key",
                      stalls=True)


def dollar(editor, path, timeout):
    """A «$» typed in a function at the end of the text: the code list opens by itself."""
    settle = [["key", "ctrl+End"], ["type", "--delay", "20", BENCH_FUNCTION], ["key", "Return"]]
    return after_keys(editor, path, timeout, settle, ["type", "$"], "idle after key", stalls=True)


def ctrl_end(editor, path, timeout):
    return after_keys(editor, path, timeout, [], ["key", "ctrl+End"], "idle after key")


def open_file(editor, path, empty):
    """A start with the file against one with a small file: what the large file costs."""
    editor.reset()
    _, _, base_wall = editor.start(empty)
    base_cpu, base_rss = cpu_seconds(editor.process.pid), rss_mb(editor.process.pid)
    editor.reset()
    _, _, wall = editor.start(path)
    pid = editor.process.pid
    result = {"cpu": cpu_seconds(pid) - base_cpu,
              "wall": None if wall is None or base_wall is None else wall - base_wall,
              "rss above small MB": rss_mb(pid) - base_rss}
    editor.stop()
    return result


def hand_off(editor, first, second):
    editor.reset()
    editor.start(first)
    began = time.monotonic()
    later = subprocess.Popen(editor.argv(second), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(later.pid, 0)
    wall = time.monotonic() - began
    later.returncode = os.waitstatus_to_exitcode(status)
    if later.returncode != 0:
        print(f"{editor.name}: the second start ended with {later.returncode}", file=sys.stderr)
    editor.stop()
    return {"cpu": usage.ru_utime + usage.ru_stime, "wall": wall}


def rss_at_start(editor, path):
    editor.reset()
    editor.start(path)
    pid = editor.process.pid
    result = {"rss MB": rss_mb(pid), "private dirty MB": private_dirty_mb(pid),
              "cpu": cpu_seconds(pid)}
    editor.stop()
    return result


def median_of(runs):
    keys = runs[0].keys()
    out = {}
    for key in keys:
        values = [r[key] for r in runs if r.get(key) is not None]
        out[key] = statistics.median(values) if len(values) == len(runs) else None
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kestrune", action="append",
                        help="a build to measure; given twice or more, the builds run interleaved")
    parser.add_argument("--no-geany", action="store_true")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=30)
    parser.add_argument("--work", default="/tmp/kestrune-gui-bench")
    parser.add_argument("cases", nargs="*",
                        default=["typing1", "typing20", "key20", "dollar20", "ctrlend", "open50",
                                 "handoff", "rss"])
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"needs {tool} (apt-get install xvfb xdotool)")
    os.makedirs(args.work, exist_ok=True)
    files = make_files(args.work)

    # The server takes the first free display itself and writes its number once it listens, so
    # two runs started together never share one.
    number_pipe, number_end = os.pipe()
    # -noreset: the server would otherwise reset when a case's last client leaves, and the next
    # case's editor could meet it mid-reset ("cannot open display").
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(number_end), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(number_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(number_end)
    with os.fdopen(number_pipe) as numbers:
        number = numbers.readline().strip()
    if not number:
        xvfb.wait()
        sys.exit("Xvfb did not start")
    os.environ["DISPLAY"] = f":{number}"
    os.environ.pop("QT_QPA_PLATFORM", None)

    editors = []
    builds = args.kestrune or ["build/kestrune"]
    for index, build in enumerate(builds, 1):
        kestrune = os.path.abspath(build)
        shipped = [os.path.join(os.path.dirname(kestrune), entry)
                   for entry in ("Syntax", "Patterns", "Shortcuts", "CodePages", "ColorPalette",
                                 "Preparations", "help", "samples", "extensions.txt",
                                 "Advices.dat")]
        name = "kestrune" if len(builds) == 1 else f"kestrune{index}"
        if len(builds) > 1:
            print(f"{name}: {kestrune}")
        # The tips window at start would take the keys meant for the text.
        editors.append(Editor(name, [kestrune], lambda home: ["--home", home], args.work, shipped,
                              title="kestrune",
                              settings=("Settings.ini", "[Options]\nShowAdvices=0\n")))
    if not args.no_geany:
        if shutil.which("geany"):
            editors.append(Editor("geany", ["geany"], lambda c: ["-c", c], args.work))
        else:
            print("geany is not installed: kestrune alone (apt-get install geany)")

    cases = {
        "typing1": lambda e: typing(e, files["big1.php"], args.timeout),
        "typing20": lambda e: typing(e, files["big20.php"], args.timeout),
        "key20": lambda e: one_key(e, files["big20.php"], args.timeout),
        "dollar20": lambda e: dollar(e, files["big20.php"], args.timeout),
        "ctrlend": lambda e: ctrl_end(e, files["big20.php"], args.timeout),
        "open50": lambda e: open_file(e, files["big50.php"], files["other.php"]),
        "handoff": lambda e: hand_off(e, files["other.php"], files["file130k.php"]),
        "rss": lambda e: rss_at_start(e, files["file130k.php"]),
    }
    try:
        for case in args.cases:
            runs = {editor.name: [] for editor in editors}
            for _ in range(args.runs):
                for editor in editors:  # interleaved, so both meet the same load
                    runs[editor.name].append(cases[case](editor))
            for name, results in runs.items():
                text = ", ".join(f"{k} {'never' if v is None else f'{v:.3f}'}"
                                 for k, v in median_of(results).items())
                print(f"{case:9} {name:10} {text}", flush=True)
    finally:
        for editor in editors:
            editor.stop()
            shutil.rmtree(editor.config, ignore_errors=True)
            if os.path.exists(editor.config + ".log"):
                os.remove(editor.config + ".log")
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
