<?php
namespace App\Models;

use App\Contracts\Greeter;
use App\Support\{Str, Arr as A};
use function App\Support\helper, App\Support\other as o;
use const App\LIMIT;
use \Countable as Counts;

const VERSION = 1;
class User implements Greeter {}
function make() { return new User(); }
$f = function () use ($x) { return $x; };
echo namespace\make();

namespace App\Http {
    class Controller {}
}
namespace {
    class GlobalOne {}
    function helper() {}
}
