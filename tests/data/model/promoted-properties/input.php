<?php
class Point {
    public function __construct(
        public readonly float $x = 0.0,
        protected ?Point $origin = null,
        private int|string $id = 1,
        readonly array $tags = [],
        $plain = 2,
    ) {}
    public function length(): float { return 0.0; }
}
class Plain {
    private $name;
    function __construct(public $name, string $note) {}
}
function __construct(public $notAProperty) {}
