<?php
// Checks the code model of kestrune-cli against PHP's own tokenizer on real code: every class,
// interface, trait, enum, method and top-level function that token_get_all() finds declared in
// a file must appear in the parser's lists of `kestrune-cli model FILE` with the same name, line
// and name position. Functions and classes declared inside function bodies, and the methods of
// anonymous classes, are counted apart: the model does not look for them by design.
//
// Usage: php tools/compare-with-token-get-all.php [--cli PATH] [--verbose] DIR|FILE...
// Exit status 0 when nothing is missing and every run of the command line ended cleanly.

$cli = __DIR__ . '/../build/kestrune-cli';
$verbose = false;
$roots = [];
for ($i = 1; $i < $argc; $i++) {
    if ($argv[$i] === '--cli') {
        $cli = $argv[++$i];
    } elseif ($argv[$i] === '--verbose') {
        $verbose = true;
    } else {
        $roots[] = $argv[$i];
    }
}
if (!$roots || !is_executable($cli)) {
    fwrite(STDERR, "usage: php compare-with-token-get-all.php [--cli PATH] [--verbose] DIR|FILE...\n");
    exit(2);
}

// The text as the editor loads it: UTF-8 (else windows-1251), every line ended with CR LF.
function editor_text(string $bytes): string {
    if (!mb_check_encoding($bytes, 'UTF-8')) {
        $bytes = mb_convert_encoding($bytes, 'UTF-8', 'Windows-1251');
    } elseif (str_starts_with($bytes, "\xEF\xBB\xBF")) {
        $bytes = substr($bytes, 3);
    }
    $text = preg_replace('/\r\n|\r|\n/', "\r\n", $bytes);
    if ($text !== '' && !str_ends_with($text, "\r\n")) {
        $text .= "\r\n";
    }
    return $text;
}

function is_name_token($token): bool {
    return is_array($token) && preg_match('/^[A-Za-z_\x80-\xff][A-Za-z0-9_\x80-\xff]*$/', $token[1]);
}

// Declarations found by the tokenizer: [kind, name, line, byte offset of the name, class name].
function declarations(string $text): array {
    $tokens = token_get_all($text);
    $found = [];
    $scopes = [];    // 'class', 'anonymous', 'function' or 'block' per open brace
    $pending = null; // what the next "{" opens
    $offset = 0;
    $previous = null; // last token that is not whitespace or a comment
    $skip = [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT];
    $count = count($tokens);
    $offsets = [];
    foreach ($tokens as $k => $t) {
        $offsets[$k] = $offset;
        $offset += strlen(is_array($t) ? $t[1] : $t);
    }
    $next = function (int $k) use ($tokens, $count, $skip): int {
        for ($k++; $k < $count && is_array($tokens[$k]) && in_array($tokens[$k][0], $skip, true); $k++);
        return $k;
    };
    for ($k = 0; $k < $count; $k++) {
        $t = $tokens[$k];
        $id = is_array($t) ? $t[0] : $t;
        if (is_array($t) && in_array($id, $skip, true)) {
            continue;
        }
        $inFunction = in_array('function', $scopes, true);
        $classes = array_values(array_filter($scopes, fn($s) => is_array($s) || $s === 'anonymous'));
        if (in_array($id, [T_CLASS, T_INTERFACE, T_TRAIT, T_ENUM], true)
            && !(is_array($previous) && in_array($previous[0], [T_DOUBLE_COLON, T_NEW], true))) {
            $n = $next($k);
            if ($n < $count && is_name_token($tokens[$n])) {
                $name = $tokens[$n][1];
                $kind = $inFunction ? 'nested class' : 'class';
                $found[] = [$kind, $name, $t[2], $offsets[$n], null];
                $pending = ['class', $name, $offsets[$n]];
            }
        } elseif ($id === T_CLASS) {
            $pending = 'anonymous';
        } elseif ($id === T_FUNCTION) {
            $n = $next($k);
            if ($n < $count && $tokens[$n] === '&') {
                $n = $next($n);
            }
            if ($n < $count && is_name_token($tokens[$n]) && $tokens[$next($n)] === '(') {
                $inner = end($scopes);
                if ($inFunction) {
                    $kind = 'nested function';
                } elseif (is_array($inner) && $inner[0] === 'class') {
                    $kind = 'method';
                } elseif ($inner === 'anonymous') {
                    $kind = 'anonymous class method';
                } else {
                    $kind = 'function';
                }
                $owner = is_array($inner) && $inner[0] === 'class' ? $inner : null;
                $found[] = [$kind, $tokens[$n][1], $t[2], $offsets[$n], $owner];
            }
            $pending = 'function';
        } elseif ($id === '{' || $id === T_CURLY_OPEN || $id === T_DOLLAR_OPEN_CURLY_BRACES) {
            $scopes[] = $id === '{' && $pending !== null ? $pending : 'block';
            $pending = null;
        } elseif ($id === '}') {
            array_pop($scopes);
        } elseif ($id === ';' && $pending === 'function') {
            $pending = null; // a declaration without a body
        }
        $previous = $t;
    }
    return $found;
}

function run_model(string $cli, string $file, ?string &$error): ?array {
    $process = proc_open(['timeout', '60', $cli, 'model', $file], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    $status = proc_close($process);
    if ($status !== 0) {
        $error = $status === 124 ? 'timed out' : "exit status $status: " . trim($err);
        return null;
    }
    $model = json_decode($out, true);
    if (!is_array($model)) {
        $error = 'output is not JSON';
        return null;
    }
    return $model['parser'];
}

function char_pos(string $text, int $offset): int {
    return mb_strlen(substr($text, 0, $offset), 'UTF-8') + 1;
}

function has(array $list, string $name, int $line, int $namePos): ?array {
    foreach ($list as $element) {
        if ($element['name'] === $name && $element['line'] === $line && $element['namePos'] === $namePos) {
            return $element;
        }
    }
    return null;
}

$files = [];
foreach ($roots as $root) {
    if (is_file($root)) {
        $files[] = $root;
        continue;
    }
    $it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($root, FilesystemIterator::SKIP_DOTS | FilesystemIterator::FOLLOW_SYMLINKS));
    foreach ($it as $f) {
        if ($f->isFile() && strtolower($f->getExtension()) === 'php') {
            $files[] = $f->getPathname();
        }
    }
}
sort($files);

$counts = [];
$missing = [];
$failures = [];
$bytes = 0;
$started = microtime(true);
foreach ($files as $file) {
    $text = editor_text(file_get_contents($file));
    $bytes += strlen($text);
    $error = null;
    $model = run_model($cli, $file, $error);
    if ($model === null) {
        $failures[] = "$file: $error";
        continue;
    }
    foreach (declarations($text) as [$kind, $name, $line, $offset, $owner]) {
        $counts[$kind]['found'] = ($counts[$kind]['found'] ?? 0) + 1;
        if (!in_array($kind, ['class', 'method', 'function'], true)) {
            continue;
        }
        $pos = char_pos($text, $offset);
        if ($kind === 'class') {
            $ok = has($model['classes'], $name, $line, $pos) !== null;
        } elseif ($kind === 'function') {
            $ok = has($model['functions'], $name, $line, $pos) !== null;
        } else {
            $classes = array_filter($model['classes'], fn($c) => $c['name'] === $owner[1]
                && $c['namePos'] === char_pos($text, $owner[2]));
            $ok = false;
            foreach ($classes as $class) {
                $ok = $ok || has($class['functions'], $name, $line, $pos) !== null;
            }
        }
        $counts[$kind][$ok ? 'matched' : 'missing'] = ($counts[$kind][$ok ? 'matched' : 'missing'] ?? 0) + 1;
        if (!$ok) {
            $missing[] = "$file:$line: $kind $name";
        }
    }
}
$seconds = microtime(true) - $started;

printf("files: %d (%.1f MB as the editor loads them), command line failures: %d, %.1f s\n",
    count($files), $bytes / 1e6, count($failures), $seconds);
foreach (['class', 'method', 'function'] as $kind) {
    $c = $counts[$kind] ?? [];
    printf("%-24s found %6d  in the model %6d  missing %d\n", $kind . ($kind === 'class' ? ' (all kinds)' : ''),
        $c['found'] ?? 0, $c['matched'] ?? 0, $c['missing'] ?? 0);
}
foreach (['nested function', 'nested class', 'anonymous class method'] as $kind) {
    printf("%-24s found %6d  not looked for by design\n", $kind, $counts[$kind]['found'] ?? 0);
}
foreach ($failures as $line) {
    echo "FAILED $line\n";
}
foreach (array_slice($missing, 0, $verbose ? count($missing) : 40) as $line) {
    echo "MISSING $line\n";
}
if (!$verbose && count($missing) > 40) {
    echo "... and " . (count($missing) - 40) . " more (--verbose lists all)\n";
}
exit($failures || $missing ? 1 : 0);
