<?php
// Writes the PHP function reference and the fixed completion vocabulary from the running
// interpreter's own reflection of its internal functions:
//   phphints.dat       name=signature, one line per internal function
//   autocomp_full.dat  what the completion list shows, one entry per line
//   autocomp_lite.dat  what the same entry inserts, on the same line number
// Usage: php tools/make_php_vocabulary.php [output folder, default data/Patterns]

declare(strict_types=1);

$out = $argv[1] ?? __DIR__ . '/../data/Patterns';
if (!is_dir($out) && !mkdir($out, 0777, true)) {
    fwrite(STDERR, "cannot create $out\n");
    exit(1);
}

// Signatures are split at the first "(" and the first "-" and parameters are counted by ","
// and brackets, so none of these may appear inside a type or a name.
function clean(string $text): string
{
    return strtr($text, ['(' => '', ')' => '', '[' => '', ']' => '', ',' => '', '-' => '_', ' ' => '']);
}

function typeText(?ReflectionType $type, string $none): string
{
    return $type === null ? $none : clean((string)$type);
}

function paramWord(ReflectionParameter $p): string
{
    $word = $p->hasType() ? typeText($p->getType(), '') . ' ' : '';
    if ($p->isPassedByReference()) {
        $word .= '&';
    }
    if ($p->isVariadic()) {
        $word .= '...';
    }
    return $word . '$' . $p->getName();
}

// The bracket form the editor uses for its own functions: "a [, b [, c ]]", " void" when empty.
function paramText(ReflectionFunction $f): string
{
    $text = '';
    $optional = 0;
    foreach ($f->getParameters() as $i => $p) {
        if ($p->isOptional()) {
            $optional++;
            $text .= ($i === 0 ? '  [ ' : ' [, ') . paramWord($p);
        } else {
            $text .= ', ' . paramWord($p);
        }
    }
    if ($optional > 0) {
        $text .= ' ' . str_repeat(']', $optional);
    }
    $text = substr($text, 1);
    return $text === '' ? ' void' : $text;
}

function returnText(ReflectionFunction $f): string
{
    $type = $f->getReturnType() ?? ($f->hasTentativeReturnType() ? $f->getTentativeReturnType() : null);
    return typeText($type, 'mixed');
}

// Reserved words that the interpreter's own tokenizer reads as keywords.
function keywords(): array
{
    $candidates = ['abstract', 'and', 'array', 'as', 'break', 'callable', 'case', 'catch',
        'class', 'clone', 'const', 'continue', 'declare', 'default', 'die', 'do', 'echo', 'else',
        'elseif', 'empty', 'enddeclare', 'endfor', 'endforeach', 'endif', 'endswitch',
        'endwhile', 'enum', 'eval', 'exit', 'extends', 'final', 'finally', 'fn', 'for',
        'foreach', 'function', 'global', 'goto', 'if', 'implements', 'include', 'include_once',
        'instanceof', 'insteadof', 'interface', 'isset', 'list', 'match', 'namespace', 'new',
        'or', 'print', 'private', 'protected', 'public', 'readonly', 'require', 'require_once',
        'return', 'static', 'switch', 'throw', 'trait', 'try', 'unset', 'use', 'var', 'while',
        'xor', 'yield', '__CLASS__', '__DIR__', '__FILE__', '__FUNCTION__', '__LINE__',
        '__METHOD__', '__NAMESPACE__', '__TRAIT__'];
    $found = [];
    foreach ($candidates as $word) {
        $tokens = token_get_all('<?php ' . $word . ' ');
        if (is_array($tokens[1]) && $tokens[1][0] !== T_STRING && $tokens[1][1] === $word) {
            $found[] = $word;
        }
    }
    return $found;
}

$superglobals = ['$GLOBALS', '$_SERVER', '$_GET', '$_POST', '$_FILES', '$_COOKIE', '$_SESSION',
    '$_REQUEST', '$_ENV'];

$hints = [];
$entries = []; // insert text => display text
$names = get_defined_functions()['internal'];
sort($names, SORT_STRING);
foreach ($names as $name) {
    $f = new ReflectionFunction($name);
    $ret = returnText($f);
    $params = paramText($f);
    $extension = $f->getExtensionName() ?: 'Core';
    $hints[] = "$name=$ret $name ($params ) - $extension";
    $entries[$name . '()'] = "\\image{4}\\color{clBlue} $ret \\color{0}\\column{}\\style{+B} $name\\style{-B} ($params )";
}
foreach (keywords() as $word) {
    $entries[$word] = "\\image{5}\\color{clNavy} keyword \\color{0}\\column{}\\style{+B} $word\\style{-B}";
}
foreach ($superglobals as $var) {
    $entries[$var] = "\\image{3}\\color{clMaroon} array \\color{0}\\column{}\\style{+B} $var\\style{-B}";
}
uksort($entries, 'strcasecmp');

function write(string $path, array $lines): void
{
    if (file_put_contents($path, implode("\n", $lines)) === false) {
        fwrite(STDERR, "cannot write $path\n");
        exit(1);
    }
}

write("$out/phphints.dat", $hints);
write("$out/autocomp_full.dat", array_values($entries));
write("$out/autocomp_lite.dat", array_map('strval', array_keys($entries)));
printf("%d functions, %d completion entries written to %s\n", count($hints), count($entries), realpath($out));
