<?php
// Checks the code model of kestrune-cli against PHP's own tokenizer on real code: every class,
// interface, trait, enum, method and top-level function that token_get_all() finds declared in
// a file must appear in the parser's lists of `kestrune-cli model FILE` with the same name, line
// and name position. Functions and classes declared inside function bodies, and the methods of
// anonymous classes, are counted apart: the model does not look for them by design.
// For what is found, nothing may be missing and nothing invented: the parameters of each
// function and method (names and declared types, in order), the constants and enum cases of
// each class (names and lines, in order), the namespace of each class and function, the
// top-level const constants and imports (use) of the file, and its includes whose path is built
// from its folder (__DIR__ . '/x.php', dirname(__FILE__) . ..., dirname(__DIR__) . ...).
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


function token_id($t) {
    return is_array($t) ? $t[0] : $t;
}

function token_text($t): string {
    return is_array($t) ? $t[1] : $t;
}

// The parameters of the list opening at token $open: [[name, type], ...]; the type as written,
// comments left out and every run of blanks made one space.
function read_params(array $tokens, int $open): array {
    $params = [];
    $depth = 0;
    $item = [];
    $attribute = 0;
    for ($k = $open + 1; $k < count($tokens); $k++) {
        $t = $tokens[$k];
        $id = token_id($t);
        if ($attribute > 0) {
            if ($id === '[' || $id === T_ATTRIBUTE) {
                $attribute++;
            } elseif ($id === ']') {
                $attribute--;
            }
            continue;
        }
        if ($id === T_ATTRIBUTE) {
            $attribute = 1;
            $item[] = ' ';
            continue;
        }
        if ($depth === 0 && ($id === ',' || $id === ')')) {
            if ($item) {
                $param = param_of($item);
                if ($param) {
                    $params[] = $param;
                }
            }
            $item = [];
            if ($id === ')') {
                break;
            }
            continue;
        }
        if (in_array($id, ['(', '[', '{', T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES], true)) {
            $depth++;
        } elseif (in_array($id, [')', ']', '}'], true)) {
            $depth--;
        }
        $item[] = $t;
    }
    return $params;
}

function param_of(array $item): ?array {
    $type = '';
    foreach ($item as $t) {
        $id = token_id($t);
        if ($id === T_VARIABLE) {
            $type = trim(preg_replace('/\s+/', ' ', $type));
            // Text that is no type (in code PHP would refuse) gives none.
            return [substr($t[1], 1), preg_match('/^[\w\\\\?|&()\x80-\xff ]*$/', $type) ? $type : ''];
        }
        if (in_array($id, [T_COMMENT, T_DOC_COMMENT, T_WHITESPACE], true) || $t === ' ') {
            $type .= ' ';
        } elseif (!in_array($id, [T_PUBLIC, T_PROTECTED, T_PRIVATE, T_READONLY, T_ELLIPSIS,
            T_AMPERSAND_FOLLOWED_BY_VAR_OR_VARARG], true)) {
            $type .= token_text($t);
        }
    }
    return null;
}

// The names declared by the const or case at token $k, up to its ";".
function read_constant_names(array $tokens, int $k): array {
    $names = [];
    $depth = 0;
    $last = null;
    $inValue = false;
    for ($k++; $k < count($tokens); $k++) {
        $t = $tokens[$k];
        $id = token_id($t);
        if ($depth === 0 && $id === ';') {
            if (!$inValue && $last !== null) {
                $names[] = $last; // a case without a value
            }
            break;
        }
        if (in_array($id, ['(', '[', '{'], true)) {
            $depth++;
        } elseif (in_array($id, [')', ']', '}'], true)) {
            $depth--;
        } elseif ($depth > 0) {
            continue;
        } elseif ($id === '=') {
            if (!$inValue && $last !== null) {
                $names[] = $last;
            }
            $inValue = true;
        } elseif ($id === ',') {
            $inValue = false;
            $last = null;
        } elseif (!$inValue && is_array($t) && !in_array($id, [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT], true)) {
            $last = $t[1];
        }
    }
    return $names;
}

// The imports of the use statement at token $k: ["kind name alias", ...].
function read_imports(array $tokens, int $k): array {
    $imports = [];
    $kind = 'class';
    $prefix = '';
    $name = null;
    $alias = null;
    $itemKind = null;
    $flush = function () use (&$imports, &$name, &$alias, &$kind, &$itemKind, &$prefix) {
        if ($name !== null) {
            $full = ltrim($prefix . $name, '\\');
            $short = $alias ?? substr($full, (int)strrpos('\\' . $full, '\\'));
            $imports[] = ($itemKind ?? $kind) . " $full $short";
        }
        $name = $alias = $itemKind = null;
    };
    $afterAs = false;
    for ($k++; $k < count($tokens); $k++) {
        $t = $tokens[$k];
        $id = token_id($t);
        if (in_array($id, [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT], true)) {
            continue;
        }
        if ($id === T_FUNCTION || $id === T_CONST) {
            if ($prefix === '' && $name === null && !$imports) {
                $kind = $id === T_FUNCTION ? 'function' : 'const';
            } else {
                $itemKind = $id === T_FUNCTION ? 'function' : 'const';
            }
        } elseif ($id === T_AS) {
            $afterAs = true;
        } elseif (in_array($id, [T_STRING, T_NAME_QUALIFIED, T_NAME_FULLY_QUALIFIED], true)) {
            if ($afterAs) {
                $alias = $t[1];
                $afterAs = false;
            } else {
                $name = $t[1];
            }
        } elseif ($id === T_NS_SEPARATOR) {
            $prefix = $name . '\\';
            $name = null;
        } elseif ($id === ',' || $id === '}') {
            $flush();
        } elseif ($id === ';') {
            $flush();
            break;
        }
    }
    return $imports;
}

// The include at token $k when its path is built from the file's folder: the path relative to
// that folder, or null.
function folder_include(array $tokens, int $k): ?string {
    $code = [];
    for ($k++; $k < count($tokens); $k++) {
        $t = $tokens[$k];
        if (in_array(token_id($t), [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT], true)) {
            continue;
        }
        $code[] = $t;
        if ($t === ';') {
            break;
        }
    }
    $i = 0;
    $open = 0;
    while (($code[$i] ?? null) === '(') {
        $open++;
        $i++;
    }
    $up = 0;
    $id = token_id($code[$i] ?? null);
    if ($id === T_DIR) {
        $i++;
    } elseif ($id === T_STRING && strtolower($code[$i][1]) === 'dirname' && ($code[$i + 1] ?? null) === '(') {
        $of = token_id($code[$i + 2] ?? null);
        if ($of !== T_FILE && $of !== T_DIR) {
            return null;
        }
        $levels = 1;
        $i += 3;
        if (($code[$i] ?? null) === ',') {
            if (token_id($code[$i + 1] ?? null) !== T_LNUMBER) {
                return null;
            }
            $levels = (int)$code[$i + 1][1];
            $i += 2;
        }
        if (($code[$i] ?? null) !== ')' || $levels < 1) {
            return null;
        }
        $i++;
        $up = $levels - ($of === T_FILE ? 1 : 0);
    } else {
        return null;
    }
    if (($code[$i] ?? null) !== '.' || token_id($code[$i + 1] ?? null) !== T_CONSTANT_ENCAPSED_STRING) {
        return null;
    }
    $literal = $code[$i + 1][1];
    $path = substr($literal, 1, -1);
    if (!preg_match('~^[/\\\\][^\s$]+$~', $path) || $path[0] !== '/' && $path[0] !== '\\') {
        return null;
    }
    $i += 2;
    for (; $open > 0 && ($code[$i] ?? null) === ')'; $open--) {
        $i++;
    }
    if ($open > 0 || ($code[$i] ?? null) !== ';') {
        return null;
    }
    return str_repeat('../', $up) . substr($path, 1);
}

// Declarations found by the tokenizer: [kind, name, line, byte offset of the name, class name,
// details]; details are the parameters of a function or method, the namespace and constants of
// a class. Also the file's top-level const names, imports and folder includes.
function declarations(string $text): array {
    $tokens = token_get_all($text);
    $found = [];
    $consts = [];    // top-level const: [name, line]
    $imports = [];   // "kind name alias"
    $includes = [];  // folder includes: path relative to the file's folder
    $scopes = [];    // ['class', name, offset, kind, index of $found], 'anonymous', 'function' or 'block' per open brace
    $pending = null; // what the next "{" opens
    $namespace = '';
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
        $topLevel = !$inFunction && !$classes;
        $inner = end($scopes);
        if (in_array($id, [T_CLASS, T_INTERFACE, T_TRAIT, T_ENUM], true)
            && !(is_array($previous) && in_array($previous[0], [T_DOUBLE_COLON, T_NEW], true))) {
            $n = $next($k);
            if ($n < $count && is_name_token($tokens[$n])) {
                $name = $tokens[$n][1];
                $kind = $inFunction ? 'nested class' : 'class';
                $found[] = [$kind, $name, $t[2], $offsets[$n], null, ['namespace' => $namespace, 'constants' => []]];
                $pending = ['class', $name, $offsets[$n], $id, count($found) - 1];
            }
        } elseif ($id === T_CLASS && !(is_array($previous) && $previous[0] === T_DOUBLE_COLON)) {
            $pending = 'anonymous'; // «new class», not «Name::class»
        } elseif ($id === T_FUNCTION) {
            $n = $next($k);
            if ($n < $count && token_id($tokens[$n]) === T_AMPERSAND_NOT_FOLLOWED_BY_VAR_OR_VARARG) {
                $n = $next($n);
            }
            if ($n < $count && is_name_token($tokens[$n]) && $tokens[$next($n)] === '(') {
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
                $details = ['namespace' => $namespace, 'params' => read_params($tokens, $next($n))];
                $found[] = [$kind, $tokens[$n][1], $t[2], $offsets[$n], $owner, $details];
            }
            $pending = 'function';
        } elseif ($id === T_NAMESPACE && $topLevel) {
            $n = $next($k);
            $nid = token_id($tokens[$n] ?? null);
            if (in_array($nid, [T_STRING, T_NAME_QUALIFIED], true)) {
                $namespace = $tokens[$n][1];
            } elseif ($nid === '{') {
                $namespace = '';
            }
        } elseif ($id === T_CONST && is_array($inner) && $inner[0] === 'class') {
            foreach (read_constant_names($tokens, $k) as $name) {
                $found[$inner[4]][5]['constants'][] = [$name, $t[2]];
            }
        } elseif ($id === T_CASE && is_array($inner) && $inner[0] === 'class' && $inner[3] === T_ENUM) {
            foreach (read_constant_names($tokens, $k) as $name) {
                $found[$inner[4]][5]['constants'][] = [$name, $t[2]];
            }
        } elseif ($id === T_CONST && $topLevel) {
            foreach (read_constant_names($tokens, $k) as $name) {
                $consts[] = [$name, $t[2]];
            }
        } elseif ($id === T_USE && $topLevel && $previous !== ')') {
            array_push($imports, ...read_imports($tokens, $k));
            while ($k + 1 < $count && $tokens[$k + 1] !== ';') {
                $k++; // the kinds "function" and "const" inside it declare nothing
            }
        } elseif (in_array($id, [T_INCLUDE, T_INCLUDE_ONCE, T_REQUIRE, T_REQUIRE_ONCE], true) && $topLevel) {
            $path = folder_include($tokens, $k);
            if ($path !== null && !in_array($path, $includes, true)) {
                $includes[] = $path;
            }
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
    return ['found' => $found, 'consts' => $consts, 'imports' => $imports, 'includes' => $includes];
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
    // Every include name of the whole parse: one already listed from a file followed earlier is
    // not listed again, whichever file includes it next.
    $model['parser']['allIncludes'] = array_column($model['model']['includes'], 'name');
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

// Counts one comparison of a detail: what the tokenizer found against what the model has.
function compare_detail(array &$counts, array &$problems, string $what, string $where, array $expected, array $actual): void {
    $e = array_map('json_encode', $expected);
    $a = array_map('json_encode', $actual);
    $missing = array_diff($e, $a);
    $invented = array_diff($a, $e);
    $counts[$what]['found'] = ($counts[$what]['found'] ?? 0) + count($e);
    $counts[$what]['missing'] = ($counts[$what]['missing'] ?? 0) + count($missing);
    $counts[$what]['invented'] = ($counts[$what]['invented'] ?? 0) + count($invented);
    // The same entries in another order differ too.
    if (!$missing && !$invented && $e !== $a) {
        $counts[$what]['order'] = ($counts[$what]['order'] ?? 0) + 1;
        $problems[] = "$where: $what in another order";
    }
    foreach ($missing as $m) {
        $problems[] = "$where: $what missing $m";
    }
    foreach ($invented as $i) {
        $problems[] = "$where: $what invented $i";
    }
}

// The text between two 1-based character positions of the model.
function model_text(string $text, int $from, int $length): string {
    return mb_substr($text, $from - 1, $length, 'UTF-8');
}

$counts = [];
$missing = [];
$problems = [];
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
    $found = declarations($text);
    foreach ($found['found'] as [$kind, $name, $line, $offset, $owner, $details]) {
        $counts[$kind]['found'] = ($counts[$kind]['found'] ?? 0) + 1;
        if (!in_array($kind, ['class', 'method', 'function'], true)) {
            continue;
        }
        $pos = char_pos($text, $offset);
        $element = null;
        if ($kind === 'class') {
            $element = has($model['classes'], $name, $line, $pos);
        } elseif ($kind === 'function') {
            $element = has($model['functions'], $name, $line, $pos);
        } else {
            $classes = array_filter($model['classes'], fn($c) => $c['name'] === $owner[1]
                && $c['namePos'] === char_pos($text, $owner[2]));
            foreach ($classes as $class) {
                $element = $element ?? has($class['functions'], $name, $line, $pos);
            }
        }
        $ok = $element !== null;
        $counts[$kind][$ok ? 'matched' : 'missing'] = ($counts[$kind][$ok ? 'matched' : 'missing'] ?? 0) + 1;
        if (!$ok) {
            $missing[] = "$file:$line: $kind $name";
            continue;
        }
        $where = "$file:$line: $kind $name";
        if ($kind !== 'method') {
            compare_detail($counts, $problems, 'namespace', $where, [$details['namespace']], [$element['namespace']]);
        }
        if ($kind === 'class') {
            compare_detail($counts, $problems, 'class constant or case', $where, $details['constants'],
                array_map(fn($c) => [$c['name'], $c['line']], $element['constants']));
        } else {
            compare_detail($counts, $problems, 'parameter', $where, $details['params'],
                array_map(fn($p) => [$p['name'], $p['type']], $element['params']));
        }
    }
    $consts = [];
    foreach ($model['defines'] as $define) {
        if (strcasecmp(model_text($text, $define['start'], 5), 'const') === 0) {
            $consts[] = [$define['name'], $define['line']];
        }
    }
    compare_detail($counts, $problems, 'top-level const', $file, $found['consts'], $consts);
    compare_detail($counts, $problems, 'import (use)', $file, $found['imports'],
        array_map(fn($u) => "{$u['kind']} {$u['name']} {$u['alias']}", $model['uses']));
    $includes = [];
    foreach ($model['includes'] as $include) {
        $head = model_text($text, $include['start'], $include['namePos'] - $include['start']);
        if (stripos($head, '__dir__') !== false || stripos($head, 'dirname') !== false) {
            $includes[] = $include['name'];
        }
    }
    $expected = array_values(array_filter($found['includes'],
        fn($name) => in_array($name, $includes, true) || !in_array($name, $model['allIncludes'], true)));
    $counts['folder include']['listed earlier'] = ($counts['folder include']['listed earlier'] ?? 0)
        + count($found['includes']) - count($expected);
    compare_detail($counts, $problems, 'folder include', $file, $expected, $includes);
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
foreach (['parameter', 'class constant or case', 'namespace', 'top-level const', 'import (use)', 'folder include'] as $what) {
    $c = $counts[$what] ?? [];
    printf("%-24s found %6d  missing %d  invented %d  out of order %d%s\n", $what, $c['found'] ?? 0,
        $c['missing'] ?? 0, $c['invented'] ?? 0, $c['order'] ?? 0,
        isset($c['listed earlier']) ? sprintf("  listed from a file followed earlier %d", $c['listed earlier']) : '');
}
foreach ($failures as $line) {
    echo "FAILED $line\n";
}
$shown = $verbose ? PHP_INT_MAX : 40;
foreach (array_slice($missing, 0, $shown) as $line) {
    echo "MISSING $line\n";
}
foreach (array_slice($problems, 0, $shown) as $line) {
    echo "DIFFERS $line\n";
}
if (!$verbose && count($missing) + count($problems) > 80) {
    echo "... and more (--verbose lists all)\n";
}
exit($failures || $missing || $problems ? 1 : 0);
