<?php
class Plain {}
abstract class Shape implements Countable {
    abstract public function area(): float;
    final protected static function count(): int { return 0; }
}
final class Square extends Shape {}
readonly final class Money {}
interface Named extends Stringable, JsonSerializable {
    public function name(): string;
}
trait Greets {
    public function greet() {}
}
enum Status: int implements Named {
    case Active = 1;
    public function name(): string { return "x"; }
}
class User extends Model {
    use Greets, \App\Logs {
        Logs::log insteadof Greets;
    }
    use Stamps;
}
