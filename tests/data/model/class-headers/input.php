<?php
class A implements B {
    public $a;
}
class C extends D implements E, F {
    function c() {}
}
class G extends \Base\Model implements \Countable, \ArrayAccess {
    protected $items = [];
    public function count(): int { return 0; }
}
class H {}
class I
    extends J
    implements K
{
}
abstract class Base {
    abstract protected function make(): ?Base;
    public function build() { return $this->make(); }
}
interface Speaks extends Named, Loud {
    public function speak(string $words);
    public function volume(): int;
}
trait Greets {
    private $greeting = 'hi';
    public function greet() { return $this->greeting; }
}
enum Suit: string implements HasColor {
    case Hearts = 'H';
    case Spades = 'S';
    public function color(): string { return 'Red'; }
}
enum Plain {
    case One;
}
$name = Foo::class;
$object = new class {
    public function inside() {}
};
