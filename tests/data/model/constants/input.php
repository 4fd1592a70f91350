<?php
const ANSWER = 42;
const FIRST = 1, SECOND = "two";
define('OLD', 1);
class Config {
    const PLAIN = 1;
    public const PATH = "/etc", MODE = 0644;
    private const SECRET = ["a" => 1, "b" => 2];
    final protected const int LEVEL = 3;
    public function get() { const_here(); return self::PATH; }
}
enum Suit: string {
    case Hearts = "H";
    case Spades = "S";
    const Wild = self::Spades;
    public function color(): string {
        switch ($this) { case self::Hearts: return "Red"; }
        return "Black";
    }
}
enum Unit {
    case One;
    case Two;
}
$x = Config::PLAIN;
$y = $obj->const;
